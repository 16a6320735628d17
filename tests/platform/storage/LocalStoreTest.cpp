#include "platform/storage/LocalStore.h"

#include "platform/core/LaunchOptions.h"
#include "platform/files/FileIo.h"
#include "platform/storage/SqliteStoreBackend.h"
#include "platform/storage/Storage.h"
#include "support/RuntimeTest.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <csignal>

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using LocalStoreTest = RuntimeTest;

void save(const std::string& field, Json value) {
    const auto store = LocalStore::open("current", "/");
    store->set(field, std::move(value));
    ASSERT_TRUE(store->flush());
}

TEST_F(LocalStoreTest, HasOneLiveRecordForEachNameAndPath) {
    LocalStore::open("a", "/")->set("on", false);
    advanceFrames(1);
    EXPECT_TRUE(LocalStore::open("a", "/")->has("on"));
    EXPECT_FALSE(LocalStore::open("a")->has("on"));
    EXPECT_FALSE(LocalStore::open("b", "/")->has("on"));
}

TEST_F(LocalStoreTest, KeepsExactlyWhatWasFlushed) {
    useDataFolder();
    const Json value{{"z", 0.1 + 0.2}, {"a", {1e-300, 1'803'988'800'123, false, "l'été\"; DROP TABLE stores"}}};
    save("kept", value);
    LocalStore::open("current", "/")->set("unflushed", 1);
    restart();
    EXPECT_EQ(LocalStore::open("current", "/")->data(), (Json{{"kept", value}}));
}

TEST_F(LocalStoreTest, AFlushOnAFullDiskFailsAndHarmsNothing) {
    useDataFolder();
    save("gems", 5);
    const auto store = LocalStore::open("current", "/");
    store->set("big", std::string(300'000, 'x'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100'000, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool flushed = store->flush();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(flushed);
    EXPECT_EQ(Storage::instance().backend().read(store->key()), R"({"gems":5})");
    EXPECT_TRUE(store->flush());
}

TEST_F(LocalStoreTest, EveryDamagedFileIsKeptAndNamed) {
    const auto file = useDataFolder() / SqliteStoreBackend::FILE_NAME;
    save("gems", 5);
    restart();
    Bytes garbled = readFile(file);
    std::fill(garbled.begin() + 4096, garbled.end(), 0x55);

    std::map<std::filesystem::path, Bytes> kept;
    for (const Bytes& damaged : {garbled, toBytes(std::string(2000, 'x'))}) {
        writeFile(file, damaged);
        EXPECT_FALSE(LocalStore::open("current", "/")->has("gems"));
        const auto aside = Storage::instance().damagedFile().value();
        EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(aside.string())));
        EXPECT_TRUE(kept.emplace(aside, damaged).second);
        save("gems", 1);
        restart();
    }
    for (const auto& [aside, damaged] : kept) {
        EXPECT_EQ(readFile(aside), damaged);
    }
}

TEST_F(LocalStoreTest, ADamagedRecordIsKeptUnderAnotherName) {
    StoreBackend& backend = Storage::instance().backend();
    backend.write({"current", "/"}, "{broken");
    save("gems", 1);
    EXPECT_EQ(backend.read({"current.damaged-1", "/"}), "{broken");
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("current.damaged-1")));
}

TEST_F(LocalStoreTest, ASecondGameOnTheFolderIsRefused) {
    std::optional<SqliteStoreBackend> first(useDataFolder());
    EXPECT_THROW(Storage::instance(), DataFolderInUse);
    first.reset();
    save("gems", 1);
}

TEST_F(LocalStoreTest, AnUnusableFolderLetsTheGameRunButNeverClaimsToSave) {
    const auto file = useDataFolder() / "file";
    writeFile(file, asBytes("in the way"));
    LaunchOptions::current().dataDir = file / "data";
    EXPECT_FALSE(LocalStore::open("id")->flush());
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Nothing will be saved")));
}

}
}
