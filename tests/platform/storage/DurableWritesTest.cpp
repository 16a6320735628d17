#include "platform/core/LaunchOptions.h"
#include "platform/device/Lifecycle.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/storage/SqliteStoreBackend.h"
#include "platform/storage/Storage.h"
#include "support/DiskFaults.h"
#include "support/HeldDisk.h"
#include "support/HeldReader.h"
#include "support/RuntimeTest.h"
#include "support/SlowDisk.h"
#include "support/SyncCount.h"

#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <thread>

namespace quarrow {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using DurableWritesTest = RuntimeTest;

const StoreKey KEY{"current", "/"};

/// What the file itself holds, without its write-ahead log: what a power cut leaves of what was not synced.
std::optional<std::string> inTheFileAlone(const std::filesystem::path& folder) {
    const TemporaryFolder copy;
    std::filesystem::copy_file(folder / SqliteStoreBackend::FILE_NAME, copy.path() / SqliteStoreBackend::FILE_NAME);
    return SqliteStoreBackend(copy.path(), SqliteStoreBackend::ReadOnly{}).read(KEY);
}

bool comesTrue(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
    }
    return condition();
}

bool becomesDurable(StoreBackend& backend, std::uint64_t mark) {
    return comesTrue([&] { return backend.isDurable(mark); });
}

std::uintmax_t sizeOfTheLog(const std::filesystem::path& folder) {
    return std::filesystem::file_size(folder / (std::string(SqliteStoreBackend::FILE_NAME) + "-wal"));
}

// The script thread commits; a new file is set up and every commit made without its waiting for the disk, and the
// checkpointer syncs them all.
TEST_F(DurableWritesTest, NeitherANewFileNorACommitWaitsForTheDisk) {
    const TemporaryFolder data;
    const int before = SyncCount::onThisThread();
    auto backend = std::make_unique<SqliteStoreBackend>(data.path());
    EXPECT_EQ(SyncCount::onThisThread(), before) << "the new file was synced where it was opened";
    for (const char* text : {"one", "two", "three"}) {
        ASSERT_TRUE(backend->write(KEY, text));
    }
    EXPECT_EQ(SyncCount::onThisThread(), before) << "a commit was synced where it was made";

    const int elsewhere = SyncCount::inAll();
    ASSERT_TRUE(becomesDurable(*backend, backend->askDurable()));
    EXPECT_GT(SyncCount::inAll(), elsewhere);
    EXPECT_EQ(inTheFileAlone(data.path()), "three");
    backend.reset();

    backend = std::make_unique<SqliteStoreBackend>(data.path());
    ASSERT_TRUE(backend->write(KEY, "four"));
    EXPECT_EQ(SyncCount::onThisThread(), before) << "the file was synced where it was opened again";
}

// A reader that holds on to the file (a backup, a browser of databases) keeps the checkpoints from copying the log into
// it, and SQLite then syncs nothing: the log, which holds every commit and which the next opening reads, is synced
// instead, so that the saves stay durable and nothing is told. Once the reader lets go, the log goes into the file and
// shrinks again.
TEST_F(DurableWritesTest, WhileAReaderHoldsTheFileTheLogKeepsTheSavesDurable) {
    const TemporaryFolder data;
    SqliteStoreBackend backend(data.path());
    ASSERT_TRUE(backend.write(KEY, "before"));
    ASSERT_TRUE(becomesDurable(backend, backend.askDurable()));

    std::uintmax_t grown = 0;
    {
        const HeldReader reader(data.path());
        for (const char letter : {'a', 'b', 'c'}) {
            const int synced = SyncCount::inAll();
            ASSERT_TRUE(backend.write(KEY, std::string(300'000, letter)));
            ASSERT_TRUE(becomesDurable(backend, backend.askDurable())) << letter;
            EXPECT_GT(SyncCount::inAll(), synced) << letter;
        }
        EXPECT_FALSE(backend.syncsFailing());
        EXPECT_EQ(inTheFileAlone(data.path()), "before") << "the reader's read was overwritten";
        grown = sizeOfTheLog(data.path());
    }
    EXPECT_THAT(takeProblems(), IsEmpty());
    ASSERT_TRUE(backend.write(KEY, "e"));
    ASSERT_TRUE(becomesDurable(backend, backend.askDurable()));
    EXPECT_EQ(inTheFileAlone(data.path()), "e");
    ASSERT_TRUE(backend.write(KEY, "f"));
    EXPECT_GT(grown, 512 * 1024);
    EXPECT_LE(sizeOfTheLog(data.path()), 512 * 1024);
}

/// A game killed after a commit: its log keeps the commit, which only the system may hold, and nothing synced it.
void commitAndDie(const std::filesystem::path& folder, const std::string& text) {
    sqlite3* database = nullptr;
    sqlite3_open((folder / SqliteStoreBackend::FILE_NAME).c_str(), &database);
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const std::string sql = "PRAGMA synchronous = OFF; REPLACE INTO stores VALUES ('current', '/', '" + text + "')";
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

// What the log of a killed run holds is no more durable than it was then: the next run counts nothing as durable
// before its own checkpoint has synced it, so a confirmation that leans on it waits.
TEST_F(DurableWritesTest, WhatTheLogOfAKilledRunHoldsIsDurableOnlyOnceThisRunHasSyncedIt) {
    const TemporaryFolder data;
    SqliteStoreBackend(data.path()).write(KEY, "before");
    {
        const HeldReader reader(data.path());
        commitAndDie(data.path(), "credit");
        SyncCount::failWith(EIO);
        SqliteStoreBackend backend(data.path());
        ASSERT_EQ(backend.read(KEY), "credit");
        const std::uint64_t mark = backend.askDurable();
        std::this_thread::sleep_for(100ms);
        EXPECT_FALSE(backend.isDurable(mark)) << "the killed run's commit counted as durable";
        EXPECT_EQ(inTheFileAlone(data.path()), "before");
        SyncCount::failWith(0);
        EXPECT_TRUE(becomesDurable(backend, mark)) << "the log that holds it was not synced";
    }
    SqliteStoreBackend backend(data.path());
    ASSERT_TRUE(becomesDurable(backend, backend.askDurable()));
    EXPECT_EQ(inTheFileAlone(data.path()), "credit");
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
}

TEST_F(DurableWritesTest, TheEndOfTheGameWaitsForWhatWaitsForTheDisk) {
    const std::vector<std::pair<std::string_view, std::function<void()>>> ends{
        {"settling", [] { Storage::instance().settle(); }},
        {"closing", [] { Lifecycle::instance().close(); }},
    };
    for (const auto& [name, end] : ends) {
        const auto disk = std::make_shared<SlowDisk>(300ms);
        Storage& storage = Runtime::emplace<Storage>(disk);
        ASSERT_TRUE(storage.write(KEY, "credit"));
        bool ran = false;
        storage.afterDurable({owner(), [&ran] { ran = true; }});
        EXPECT_FALSE(ran) << name;
        end();
        EXPECT_TRUE(ran) << name;
        restart();
    }
}

// A disk that refuses every sync keeps nothing of the run through a power cut: the end says so, as it says that saves
// were lost, and the game ends with the status 1 rather than as if all was kept.
TEST_F(DurableWritesTest, ARunWhoseSavesAreNeverMadeDurableEndsSayingSo) {
    const TemporaryFolder folder;
    LaunchOptions::current().dataDir = folder.path();
    Storage& storage = Runtime::emplace<Storage>();
    SyncCount::failWith(EIO);
    ASSERT_TRUE(storage.write(KEY, "credit"));
    ASSERT_TRUE(comesTrue([&] { return storage.backend().syncRefusal().has_value(); }));
    EXPECT_FALSE(storage.settle());
    SyncCount::failWith(0);
    EXPECT_THAT(takeProblems(),
                ElementsAre(HasSubstr("the disk refused to make them durable (disk I/O error: Input/output error)")));
    // Once the disk takes them again, the end is as usual.
    ASSERT_TRUE(storage.write(KEY, "credit again"));
    EXPECT_TRUE(storage.settle());
    // A write that failed as well is told in the one line that names what was lost.
    SyncCount::failWith(EIO);
    ASSERT_TRUE(storage.write(KEY, "credit once more"));
    ASSERT_TRUE(comesTrue([&] { return storage.backend().syncRefusal().has_value(); }));
    DiskFaults faults;
    faults.failNext(1000, EIO);
    ASSERT_FALSE(storage.write(KEY, "lost"));
    EXPECT_FALSE(storage.settle());
    SyncCount::failWith(0);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("A save failed"), HasSubstr("lost: \"current\" could not")));
}

// The sync of the folder, which makes the entry of a file just made there outlast a power cut, is one of the syncs that
// the saves wait for: refused, nothing counts as durable and the end says so, as for any refused sync; it is tried
// again, and once the disk takes it the saves are durable.
TEST_F(DurableWritesTest, ARefusedSyncOfTheFolderIsToldAndTriedAgain) {
    const TemporaryFolder folder;
    LaunchOptions::current().dataDir = folder.path();
    SyncCount::failFoldersWith(EIO);
    Storage& storage = Runtime::emplace<Storage>();
    ASSERT_TRUE(storage.write(KEY, "credit"));
    ASSERT_TRUE(comesTrue([&] { return storage.backend().syncRefusal().has_value(); }));
    EXPECT_FALSE(storage.backend().isDurable(storage.backend().askDurable()));
    EXPECT_FALSE(storage.settle());
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("the disk refused to make them durable")));
    SyncCount::failFoldersWith(0);
    ASSERT_TRUE(storage.write(KEY, "credit again"));
    EXPECT_TRUE(comesTrue([&] { return storage.backend().isDurable(storage.backend().askDurable()); }));
    EXPECT_TRUE(storage.settle());
}

// A game closed right after a save, before any checkpoint has tried to make it durable, still learns at the end that
// the disk refuses to: the last try of the end is what tells it, not one that came before.
TEST_F(DurableWritesTest, AGameClosedRightAfterASaveThatTheDiskRefusesEndsSayingSo) {
    const TemporaryFolder folder;
    LaunchOptions::current().dataDir = folder.path();
    Storage& storage = Runtime::emplace<Storage>();
    ASSERT_TRUE(comesTrue([&] { return storage.backend().isDurable(storage.backend().askDurable()); }));
    SyncCount::failWith(EIO);
    ASSERT_TRUE(storage.write(KEY, "credit"));
    EXPECT_FALSE(storage.settle());
    SyncCount::failWith(0);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("the disk refused to make them durable")));
}

// The player is told, through the storage popup, when saves wait too long for the disk: once for each time.
TEST_F(DurableWritesTest, SavesThatStallAreToldOfOnce) {
    const auto disk = std::make_shared<SlowDisk>(1h);
    Storage& storage = Runtime::emplace<Storage>(disk);
    int told = 0;
    storage.savesStalled.connect({owner(), [&told] { ++told; }});

    ASSERT_TRUE(storage.write(KEY, "credit"));
    storage.afterDurable({owner(), [] {}});
    advance(3000);
    EXPECT_EQ(told, 0) << "too soon";
    advance(2000);
    EXPECT_EQ(told, 1);
    advance(5000);
    EXPECT_EQ(told, 1) << "told again";

    restart();
    const auto failing = std::make_shared<SlowDisk>(0ms);
    Storage& again = Runtime::emplace<Storage>(failing);
    again.savesStalled.connect({owner(), [&told] { ++told; }});
    failing->failing = true;
    ASSERT_TRUE(again.write(KEY, "one"));
    ASSERT_TRUE(again.write(KEY, "two"));
    EXPECT_EQ(told, 2) << "a disk whose syncs fail";
    failing->failing = false;
    ASSERT_TRUE(again.write(KEY, "three"));
    failing->failing = true;
    ASSERT_TRUE(again.write(KEY, "four"));
    EXPECT_EQ(told, 3) << "once more after it had recovered";
}

}
}
