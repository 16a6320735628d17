#include "platform/files/TemporaryFolder.h"
#include "platform/storage/SqliteStoreBackend.h"
#include "platform/storage/Storage.h"
#include "support/HeldDisk.h"
#include "support/RuntimeTest.h"

#include <chrono>
#include <thread>

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using DurableWritesTest = RuntimeTest;

const StoreKey KEY{"current", "/"};

/// What the file itself holds, without its write-ahead log: what a power cut leaves of what was not synced.
std::optional<std::string> inTheFileAlone(const std::filesystem::path& folder) {
    const TemporaryFolder copy;
    std::filesystem::copy_file(folder / SqliteStoreBackend::FILE_NAME, copy.path() / SqliteStoreBackend::FILE_NAME);
    return SqliteStoreBackend(copy.path(), SqliteStoreBackend::ReadOnly{}).read(KEY);
}

bool becomesDurable(StoreBackend& backend, std::uint64_t mark) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!backend.isDurable(mark) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return backend.isDurable(mark);
}

TEST_F(DurableWritesTest, AWriteIsSyncedApartAndTheLastAreInTheFileOnceTheStoresClose) {
    const TemporaryFolder data;
    const std::filesystem::path& folder = data.path();
    auto backend = std::make_unique<SqliteStoreBackend>(folder);
    ASSERT_TRUE(backend->write(KEY, "one"));
    ASSERT_TRUE(becomesDurable(*backend, backend->askDurable()));
    EXPECT_EQ(inTheFileAlone(folder), "one");

    ASSERT_TRUE(backend->write(KEY, "two"));
    backend.reset();
    EXPECT_FALSE(std::filesystem::exists(folder / (std::string(SqliteStoreBackend::FILE_NAME) + "-wal")));
    EXPECT_EQ(inTheFileAlone(folder), "two");
}

TEST_F(DurableWritesTest, WhatWaitsForTheDiskRunsOnceItIsDurableInTheOrderAsked) {
    const auto disk = std::make_shared<HeldDisk>();
    Storage& storage = Runtime::emplace<Storage>(disk);
    std::vector<int> ran;
    const auto noting = [&](int number) { return Callback<>(owner(), [&ran, number] { ran.push_back(number); }); };

    storage.afterDurable(noting(0));
    EXPECT_THAT(ran, ElementsAre(0)) << "at once when nothing was written";

    disk->write(KEY, "one");
    storage.afterDurable(noting(1));
    disk->write(KEY, "two");
    storage.afterDurable(noting(2));
    advanceFrames(3);
    EXPECT_THAT(ran, ElementsAre(0));
    disk->synced = 1;
    advanceFrames(1);
    EXPECT_THAT(ran, ElementsAre(0, 1)) << "only the first write is durable";
    disk->sync();
    advanceFrames(1);
    EXPECT_THAT(ran, ElementsAre(0, 1, 2));

    storage.afterDurable(noting(3));
    EXPECT_THAT(ran, ElementsAre(0, 1, 2, 3)) << "at once when already durable";

    disk->write(KEY, "three");
    storage.afterDurable(noting(4));
    disk->sync();
    storage.settle();
    EXPECT_THAT(ran, ElementsAre(0, 1, 2, 3, 4)) << "the end of the game waits for it";
}

}
}
