/*
 * Checks that saved records outlive a restart, and that a full disk, damaged files, stray
 * journals, scarce descriptors or an unusable folder are reported and cost no earlier save. A
 * typical test saves through LocalStore, restarts, changes the file as an outsider would, then
 * opens the store again to see what was kept. The order matters: useDataFolder() leaves Storage
 * holding the folder, and restart() lets go of it until Storage is next used, so outside changes
 * come after a restart. Tests that loop take the reported problems in each round, so that one
 * round's report is not counted in the next.
 */
#include "platform/storage/LocalStore.h"

#include "platform/core/LaunchOptions.h"
#include "platform/files/FileIo.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/storage/SqliteStoreBackend.h"
#include "platform/storage/Storage.h"
#include "support/RuntimeTest.h"
#include "support/SyncCount.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace quarrow {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using LocalStoreTest = RuntimeTest;

// Writes one field of the record that most tests share and flushes it at once. A failed
// ASSERT_TRUE leaves only this helper, not the test that called it.
void save(const std::string& field, Json value) {
    const auto store = LocalStore::open("current", "/");
    store->set(field, std::move(value));
    ASSERT_TRUE(store->flush());
}

// The first store is let go before the frame advances, yet a later open finds its field. The value
// is false on purpose: has() asks whether the field is there, not whether it is true.
TEST_F(LocalStoreTest, HasOneLiveRecordForEachNameAndPath) {
    LocalStore::open("a", "/")->set("on", false);
    advanceFrames(1);
    EXPECT_TRUE(LocalStore::open("a", "/")->has("on"));
    EXPECT_FALSE(LocalStore::open("a")->has("on"));
    EXPECT_FALSE(LocalStore::open("b", "/")->has("on"));
}

TEST_F(LocalStoreTest, KeepsExactlyWhatWasFlushed) {
    useDataFolder();
    // Values that a careless round trip would change: 0.1 + 0.2 is not the double 0.3, the integer
    // needs more than 32 bits, and the string holds a quote and SQL text that would break a
    // statement pasted together.
    const Json value{{"z", 0.1 + 0.2}, {"a", {1e-300, 1'803'988'800'123, false, "l'été\"; DROP TABLE stores"}}};
    save("kept", value);
    // Set but not flushed, so the restart has to lose it.
    LocalStore::open("current", "/")->set("unflushed", 1);
    restart();
    EXPECT_EQ(LocalStore::open("current", "/")->data(), (Json{{"kept", value}}));
}

TEST_F(LocalStoreTest, AFlushOnAFullDiskFailsAndHarmsNothing) {
    useDataFolder();
    save("gems", 5);
    const auto store = LocalStore::open("current", "/");
    store->set("big", std::string(300'000, 'x'));

    // Only the soft limit is lowered: the hard one stays as it was, since an ordinary process
    // could not raise it again. The 300,000 characters cannot fit under 100,000 bytes, so the
    // write fails partway.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100'000, usual.rlim_max};
    // SIGXFSZ ends the process by default. Ignored, it lets the write return an error that the
    // store can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool flushed = store->flush();
    // The limit and the handler are put back before the first expectation, so that they cover the
    // flush alone.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(flushed);
    EXPECT_TRUE(Storage::instance().lastFailure().noSpace) << "a write past the limit is refused for room";
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("(the file size limit is reached)")));
    EXPECT_EQ(Storage::instance().backend().read(store->key()), R"({"gems":5})");
    // The failed flush left the change in the store, so the same call succeeds once there is room.
    EXPECT_TRUE(store->flush());
}

/// Opens a file as another program would, and leaves its write-ahead log behind when asked.
class OtherProgram {
public:
    explicit OtherProgram(const std::filesystem::path& file, bool keepLog = false) {
        sqlite3_open(file.c_str(), &_database);
        // The last connection to close normally copies the log into the database and deletes it.
        // With this switch on, the log stays as a crashed program would leave it.
        sqlite3_db_config(_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keepLog ? 1 : 0, nullptr);
    }
    // sqlite3_close refuses while a statement is still open, which is why put() finalizes its own
    // before it returns.
    ~OtherProgram() { sqlite3_close(_database); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    void run(const char* sql) { EXPECT_EQ(sqlite3_exec(_database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

    /// Replaces the text of a store with a value that no game writes: a blob, or a text with the given bytes.
    void put(const StoreKey& key, const std::string& bytes, bool asBlob) {
        // The value is bound with its length, so zero bytes inside it survive, while the key is
        // read up to its terminator. A blob stays a blob even in a TEXT column.
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(_database, "UPDATE stores SET data = ? WHERE name = ? AND path = ?", -1, &statement,
                           nullptr);
        if (asBlob) {
            sqlite3_bind_blob(statement, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_text(statement, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        }
        sqlite3_bind_text(statement, 2, key.name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 3, key.path.c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        // One changed row proves that the record was there to be damaged; an UPDATE that matches
        // nothing also ends in SQLITE_DONE.
        EXPECT_EQ(sqlite3_changes(_database), 1);
        sqlite3_finalize(statement);
    }

private:
    sqlite3* _database = nullptr;
};

std::optional<Bytes> readIfThere(const std::filesystem::path& file) {
    return std::filesystem::exists(file) ? std::optional(readFile(file)) : std::nullopt;
}

/// A save that is damaged, or whose table is not exactly the game's, is moved aside as it was found, with its log, and
/// a fresh one begun.
TEST_F(LocalStoreTest, EveryDamagedFileIsKeptWholeAndNamed) {
    const auto file = useDataFolder() / SqliteStoreBackend::FILE_NAME;
    const std::filesystem::path log = file.string() + "-wal";
    // The OtherProgram is a temporary that closes at the end of its statement, so the new file is
    // complete before the game opens it.
    const auto replace = [&](const char* sql, bool keepLog = false) {
        std::filesystem::remove(file);
        OtherProgram(file, keepLog).run(sql);
    };
    // Run in this order, each on the sound file that the round before left behind. The garbling
    // and the trigger need that file; the others overwrite or replace it.
    const std::vector<std::pair<std::string_view, std::function<void()>>> damages{
        {"garbled pages",
         [&] {
             Bytes garbled = readFile(file);
             // The first 4096 bytes stay, with the database header among them, so the file still
             // begins like a database. The file has to be longer than that.
             std::fill(garbled.begin() + 4096, garbled.end(), 0x55);
             writeFile(file, garbled);
         }},
        {"no database", [&] { writeFile(file, toBytes(std::string(2000, 'x'))); }},
        {"no primary key",
         [&] {
             // The row is readable and holds gems, so a store opened without them shows that the
             // table's shape alone had the file refused.
             replace("CREATE TABLE stores (name TEXT NOT NULL, path TEXT NOT NULL, data TEXT NOT NULL);"
                     "INSERT INTO stores VALUES ('current', '/', '{\"gems\":5}')");
         }},
        {"no primary key, in the log",
         [&] {
             // The table and its row are still in the log, not in the main file, so keeping the
             // file without its log would lose them.
             replace("PRAGMA journal_mode = WAL;"
                     "CREATE TABLE stores (name TEXT NOT NULL, path TEXT NOT NULL, data TEXT NOT NULL);"
                     "INSERT INTO stores VALUES ('current', '/', '{\"gems\":5}')",
                     true);
         }},
        {"a column missing",
         [&] { replace("CREATE TABLE stores (name TEXT NOT NULL, path TEXT NOT NULL, PRIMARY KEY (name, path))"); }},
        {"a column more",
         [&] {
             replace("CREATE TABLE stores (name TEXT NOT NULL, path TEXT NOT NULL, data TEXT NOT NULL, at INTEGER,"
                     " PRIMARY KEY (name, path));"
                     "INSERT INTO stores VALUES ('current', '/', '{\"gems\":5}', 0)");
         }},
        {"a trigger",
         [&] { OtherProgram(file).run("CREATE TRIGGER forget AFTER UPDATE ON stores BEGIN DELETE FROM stores; END"); }},
    };

    save("gems", 5);
    restart();
    // What each file held when damaged, by the name it was moved to. It is compared only after the
    // last round, so a later round that overwrote an earlier copy would show.
    std::map<std::filesystem::path, std::pair<Bytes, std::optional<Bytes>>> kept;
    for (const auto& [name, damage] : damages) {
        damage();
        const Bytes damaged = readFile(file);
        const std::optional<Bytes> damagedLog = readIfThere(log);
        EXPECT_FALSE(LocalStore::open("current", "/")->has("gems")) << name;
        if (const auto aside = Storage::instance().damagedFile()) {
            EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(aside->string()))) << name;
            // emplace() reports false for a name already in the map, so two damaged files may not
            // share one.
            EXPECT_TRUE(kept.emplace(*aside, std::pair(damaged, damagedLog)).second) << name;
        } else {
            ADD_FAILURE() << name << " was taken as sound";
        }

        // The fresh file has to work as a save: it is written, read back after a restart, and
        // released again for the next damage.
        save("gems", 1);
        restart();
        EXPECT_EQ(LocalStore::open("current", "/")->get("gems"), 1) << name;
        restart();
    }
    // SQLite makes an empty log as it opens a file in that mode, which adds nothing to what the file holds.
    for (const auto& [aside, damaged] : kept) {
        EXPECT_EQ(readFile(aside), damaged.first) << aside;
        EXPECT_EQ(readIfThere(aside.string() + "-wal").value_or(Bytes{}), damaged.second.value_or(Bytes{})) << aside;
    }
}

// The text is broken behind an open backend, so it is found when save() opens the record. It moves
// to a new name on the same path before the new value takes its place.
TEST_F(LocalStoreTest, ADamagedRecordIsKeptUnderAnotherName) {
    StoreBackend& backend = Storage::instance().backend();
    backend.write({"current", "/"}, "{broken");
    save("gems", 1);
    EXPECT_EQ(backend.read({"current.damaged-1", "/"}), "{broken");
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("current.damaged-1")));
}

// A text that no game wrote may hold any byte, and a blob is no text at all: the copy of either keeps every byte.
TEST_F(LocalStoreTest, EveryByteOfADamagedRecordIsKept) {
    const auto file = useDataFolder() / SqliteStoreBackend::FILE_NAME;
    const StoreKey key{"current", "/"};
    // useDataFolder() left the file open; it is released before the loop removes it.
    restart();
    // The s suffix keeps the zero bytes, at which a plain literal would end. Cut at its zero byte,
    // the second value would be the sound {"gems":5}, so it counts as damaged only if its whole
    // length is read.
    for (const auto& [bytes, asBlob] : std::vector<std::pair<std::string, bool>>{
             {"\0{\"gems\":5}"s, true},
             {"{\"gems\":5}\0 and more"s, false},
             {"{\"gems\":5}\0"s, true},
             {"{\"gems\":\xff}"s, true},
         }) {
        // A new file each round keeps the copy's name at damaged-1.
        std::filesystem::remove(file);
        save("gems", 1);
        restart();
        OtherProgram(file).put(key, bytes, asBlob);
        EXPECT_FALSE(LocalStore::open(key.name, key.path)->has("gems"));
        EXPECT_EQ(Storage::instance().backend().read({"current.damaged-1", "/"}), bytes);
        EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("current.damaged-1")));
        restart();
    }
}

// Found as the game opens, before its window shows, so that the player is told of it as of a damaged file.
TEST_F(LocalStoreTest, ADamagedRecordInASoundFileIsToldOfAsTheGameOpens) {
    const auto file = useDataFolder() / SqliteStoreBackend::FILE_NAME;
    save("gems", 1);
    LocalStore::open("other", "/")->flush();
    restart();
    OtherProgram(file).put({"current", "/"}, "{\"gems\":1", false);
    restart();
    // Asked before any store is opened, so the broken record must have been found while Storage
    // itself was opening.
    EXPECT_THAT(Storage::instance().keptAside(),
                ElementsAre(std::filesystem::absolute(file).string() + " (current.damaged-1)"));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("current.damaged-1")));
    EXPECT_EQ(LocalStore::open("current", "/")->data(), Json::object());
    EXPECT_EQ(Storage::instance().backend().read({"current.damaged-1", "/"}), "{\"gems\":1");
    restart();
    // The copy is still broken text, but it was reported when it was made and is not reported at
    // the next launch.
    EXPECT_THAT(Storage::instance().keptAside(), IsEmpty()) << "told again";
}

/// The files of a copy of the save that another program was changing, in rollback mode, as a kill left them: a file
/// that holds part of the change, and the hot journal that would undo it.
std::pair<Bytes, Bytes> killedInAnotherCopy(const std::filesystem::path& file, const std::filesystem::path& copy) {
    std::filesystem::copy_file(file, copy);
    OtherProgram other(copy);
    // Gems become 7 here, so a journal from this copy played into the save would replace its 5.
    other.run("PRAGMA journal_mode = DELETE; UPDATE stores SET data = '{\"gems\":7}'");
    // A cache too small for the change has SQLite write part of it to the file before the commit.
    other.run("PRAGMA cache_size = 1; BEGIN; UPDATE stores SET data = printf('%.*c', 200000, 'x')");
    // Both files are read inside the open transaction, because ROLLBACK restores the one and
    // deletes the other.
    std::pair<Bytes, Bytes> killed{readFile(copy), readFile(copy.string() + "-journal")};
    other.run("ROLLBACK");
    return killed;
}

// The game writes only in write-ahead mode, so that a rollback journal beside its file is another's: it goes aside
// untouched, and the player is told, before anything opens the file.
TEST_F(LocalStoreTest, AJournalLeftBesideTheSaveIsKeptAsideUntouched) {
    const auto file = useDataFolder() / SqliteStoreBackend::FILE_NAME;
    const std::filesystem::path journal = file.string() + "-journal";
    save("gems", 5);
    restart();
    const TemporaryFolder elsewhere;
    const auto [copy, hot] = killedInAnotherCopy(file, elsewhere.path() / "copy");
    // An empty journal would undo nothing, and the checks below would pass without proving
    // anything.
    ASSERT_FALSE(hot.empty());

    const Bytes sound = readFile(file);
    writeFile(journal, hot);
    restart();
    EXPECT_EQ(LocalStore::open("current", "/")->get("gems"), 5);
    EXPECT_EQ(readFile(file), sound) << "the journal was played into the save";
    const std::string aside = std::filesystem::absolute(file).string() + ".damaged-1-journal";
    EXPECT_THAT(Storage::instance().journalsAside(), ElementsAre(aside));
    EXPECT_THAT(Storage::instance().keptAside(), IsEmpty()) << "an intact save told of as damaged";
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(aside)));
    EXPECT_EQ(readFile(aside), hot);
    EXPECT_FALSE(std::filesystem::exists(journal));

    // A file in rollback mode may be the journal's own: the two go aside together, as they were found.
    restart();
    writeFile(file, copy);
    // The log belongs to the file just overwritten, not to the copy now in its place.
    std::filesystem::remove(file.string() + "-wal");
    writeFile(journal, hot);
    restart();
    EXPECT_FALSE(LocalStore::open("current", "/")->has("gems"));
    const auto damaged = Storage::instance().damagedFile();
    ASSERT_TRUE(damaged);
    EXPECT_THAT(Storage::instance().keptAside(), ElementsAre(damaged->string()));
    EXPECT_THAT(Storage::instance().journalsAside(), IsEmpty());
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(damaged->string())));
    EXPECT_EQ(readFile(*damaged), copy);
    // The journal keeps the moved file's name plus "-journal", the name under which SQLite looks
    // for it.
    EXPECT_EQ(readFile(damaged->string() + "-journal"), hot);
}

/// Takes every free descriptor below the highest one in use, so that the next ones opened come after that, while it
/// lives.
class NoFreeDescriptors {
public:
    // open() returns the lowest free number, so opening until one reaches the highest fills the
    // gaps. With 0, 1, 2 and 7 in use and 3 held by the listing itself, it takes 3 to 6, then 8,
    // and the highest becomes 8.
    NoFreeDescriptors() {
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            _highest = std::max(_highest, std::stoi(entry.path().filename().string()));
        }
        for (int taken = ::open("/dev/null", O_RDONLY | O_CLOEXEC); taken >= 0;
             taken = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) {
            _taken.push_back(taken);
            if (taken >= _highest) {
                break;
            }
        }
        _highest = std::max(_highest, _taken.empty() ? 0 : _taken.back());
    }
    ~NoFreeDescriptors() {
        for (const int taken : _taken) {
            ::close(taken);
        }
    }
    NoFreeDescriptors(const NoFreeDescriptors&) = delete;
    NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;

    int highest() const { return _highest; }

private:
    int _highest = 0;
    std::vector<int> _taken;
};

// Descriptors run short: the checkpointer cannot open the file again, and the commits are synced where they are made.
TEST_F(LocalStoreTest, WithDescriptorsTooFewForTheCheckpointerEveryCommitIsSyncedAndKept) {
    const std::filesystem::path folder = useDataFolder();
    save("gems", 5);
    restart();
    const NoFreeDescriptors taken;
    const int highest = taken.highest();
    rlimit usual{};
    getrlimit(RLIMIT_NOFILE, &usual);
    std::optional<SqliteStoreBackend> backend;
    // The limit is one above the largest number allowed: with 8 the highest and more at 1 it is
    // 10, which leaves only 9. It grows until the backend just opens, with too little left for the
    // checkpointer.
    for (rlim_t more = 1; more <= 8 && !backend; ++more) {
        const rlimit few{static_cast<rlim_t>(highest) + 1 + more, usual.rlim_max};
        setrlimit(RLIMIT_NOFILE, &few);
        try {
            backend.emplace(folder);
        } catch (const StorageError&) {
        }
    }
    const int before = SyncCount::onThisThread();
    const bool written = backend && backend->write({"current", "/"}, R"({"gems":9})");
    const int synced = SyncCount::onThisThread() - before;
    // Restored before the assertion, which would otherwise return with the limit still in force.
    setrlimit(RLIMIT_NOFILE, &usual);
    ASSERT_TRUE(written);
    EXPECT_GT(synced, 0);
    // With no checkpointer to wait for, a commit is durable as soon as it is asked about.
    EXPECT_TRUE(backend->isDurable(backend->askDurable()));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Every save waits for the disk")));
    // Gives up the folder, which the store opened next has to take.
    backend.reset();
    EXPECT_EQ(LocalStore::open("current", "/")->get("gems"), 9);
}

TEST_F(LocalStoreTest, TheFoldersThatTheGameMakesAreItsUsersAloneAndNoFileInThemIsWritableByOthers) {
    const TemporaryFolder home;
    const std::filesystem::path folder = home.path() / "share" / "quarrow";
    // With no mask, the permissions seen below are those the game asked for itself, not ones the
    // user's settings narrowed.
    const mode_t usual = umask(0);
    std::optional<SqliteStoreBackend> backend;
    backend.emplace(folder);
    ASSERT_TRUE(backend->write({"current", "/"}, R"({"gems":9})"));
    umask(usual);
    using std::filesystem::perms;
    for (const auto& made : {home.path() / "share", folder}) {
        EXPECT_EQ(std::filesystem::status(made).permissions(), perms::owner_all) << made;
    }
    // The backend is still open, so files that it keeps only while it runs are looked at too.
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(file.status().permissions() & (perms::others_write | perms::group_write), perms::none) << file;
    }
    EXPECT_EQ(std::filesystem::status(folder / "lock").permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(LocalStoreTest, ASecondGameOnTheFolderIsRefused) {
    const std::filesystem::path folder = useDataFolder();
    std::optional<SqliteStoreBackend> other;
    // Storage already holds the folder. After the restart the roles are swapped, and the last save
    // shows that a refused Storage can be opened again once the other is gone.
    EXPECT_THROW(other.emplace(folder), DataFolderInUse);
    restart();
    other.emplace(folder);
    EXPECT_THROW(Storage::instance(), DataFolderInUse);
    other.reset();
    save("gems", 1);
}

TEST_F(LocalStoreTest, WithoutAUsableFolderTheGameRunsButNeverClaimsToSave) {
    const auto file = useDataFolder() / "file";
    writeFile(file, asBytes("in the way"));
    // An empty path names no folder, and a folder below a plain file cannot be made. Storage is
    // built anew each time to take up the changed option.
    for (const std::filesystem::path& folder : {std::filesystem::path(), file / "data"}) {
        LaunchOptions::current().dataDir = folder;
        Runtime::emplace<Storage>();
        EXPECT_FALSE(LocalStore::open("id")->flush()) << folder;
        EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Nothing will be saved"))) << folder;
    }
}

}
}
