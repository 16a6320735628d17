#include "platform/core/LaunchOptions.h"
#include "platform/files/FileIo.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/SqliteStoreBackend.h"
#include "platform/storage/Storage.h"
#include "support/DiskFaults.h"
#include "support/Fifo.h"
#include "support/RuntimeTest.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>

#include <cstdarg>
#include <cstdlib>

#include <fmt/format.h>

#include <atomic>
#include <cerrno>
#include <thread>
#include <tuple>

namespace {

/// Set by a test: every flock then fails with it, as on a network folder that keeps no locks.
std::atomic<int> refusedLocks = 0;

/// Set by a test: a file whose name ends so is then opened for reading alone, and any other opening of it fails with
/// the error, as it does for a file of another user's, or an immutable one, whatever this test's user may do.
struct Refusal {
    std::string suffix;
    int error = 0;
    /// So many such openings go through first.
    int passing = 0;
    /// So many are refused, or all of them.
    int times = -1;
    /// Only the making of a new file is refused, as on a disk with no inode left.
    bool making = false;
};
Refusal& refusedOpenings() {
    static Refusal refusal;
    return refusal;
}

/// Set by a test: a file whose mode does not let its owner write to it cannot be opened for writing, as for any user
/// but this test's, which may.
std::atomic<bool> modesHold = false;

bool refusedByMode(const char* path, int flags) {
    struct stat facts {};
    return modesHold && (flags & O_ACCMODE) != O_RDONLY && ::stat(path, &facts) == 0 && (facts.st_mode & S_IWUSR) == 0;
}

bool refuses(const char* path, int flags) {
    Refusal& refusal = refusedOpenings();
    if (refusal.error == 0 || (flags & O_ACCMODE) == O_RDONLY || !std::string_view(path).ends_with(refusal.suffix)) {
        return false;
    }
    if (refusal.making && ((flags & O_CREAT) == 0 || ::access(path, F_OK) == 0)) {
        return false;
    }
    if (refusal.passing > 0) {
        --refusal.passing;
        return false;
    }
    if (refusal.times == 0) {
        return false;
    }
    if (refusal.times > 0) {
        --refusal.times;
    }
    return true;
}

template <typename Open>
int opened(const char* name, const char* path, int flags, va_list rest) {
    static const auto usual = reinterpret_cast<Open>(dlsym(RTLD_NEXT, name));
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(rest, mode_t) : 0;
    if (refuses(path, flags)) {
        errno = refusedOpenings().error;
        return -1;
    }
    if (refusedByMode(path, flags)) {
        errno = EACCES;
        return -1;
    }
    return usual(path, flags, mode);
}

}

// Stand in for the system's open in this test program, SQLite's among them.
extern "C" int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int descriptor = opened<int (*)(const char*, int, ...)>("open", path, flags, rest);
    va_end(rest);
    return descriptor;
}

extern "C" int open64(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int descriptor = opened<int (*)(const char*, int, ...)>("open64", path, flags, rest);
    va_end(rest);
    return descriptor;
}

/// Set by a test: no folder can be made in this one, as in a folder of another user's, whatever this test's user may
/// do.
std::string& unwritableFolder() {
    static std::string folder;
    return folder;
}

// Stands in for the system's mkdir in this test program.
extern "C" int mkdir(const char* path, mode_t mode) {
    using Mkdir = int (*)(const char*, mode_t);
    static const auto usual = reinterpret_cast<Mkdir>(dlsym(RTLD_NEXT, "mkdir"));
    if (const std::string& refused = unwritableFolder();
        !refused.empty() && std::filesystem::path(path).parent_path() == refused) {
        errno = EACCES;
        return -1;
    }
    return usual(path, mode);
}

// Stands in for the system's flock in this test program, and hands every call to it unless a test refuses locks.
extern "C" int flock(int descriptor, int operation) {
    using Flock = int (*)(int, int);
    static const auto usual = reinterpret_cast<Flock>(dlsym(RTLD_NEXT, "flock"));
    if (const int error = refusedLocks.load()) {
        errno = error;
        return -1;
    }
    return usual(descriptor, operation);
}

namespace quarrow {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;
using testing::SizeIs;

class HostileFolderTest : public RuntimeTest {
protected:
    /// Opens the stores in the folder, as a launch does.
    static void openStorage(const std::filesystem::path& folder) {
        LaunchOptions::current().dataDir = folder;
        Runtime::emplace<Storage>();
    }

    static bool saves(int gems = 5, const std::string& name = "current") {
        const auto store = LocalStore::open(name, "/");
        store->set("gems", gems);
        return store->flush();
    }

    static std::optional<std::string> held(const std::string& name = "current") {
        return Storage::instance().backend().read({name, "/"});
    }

    TemporaryFolder folder;
};

// A FIFO or a folder where the saved game keeps its journal, its log, the log's index or its lock is no file of the
// game's: it is set aside, or the folder is refused, at once and with one line, and never waited on for another program
// to open its other end.
TEST_F(HostileFolderTest, WhatIsNoFileWhereTheSaveKeepsItsFilesIsNeverWaitedOn) {
    struct Case {
        const char* name;
        const char* said;
        bool saves;
    };
    for (const auto& [name, said, saved] : {
             Case{"stores.sqlite-journal", "A journal left beside the saved game has been kept as", true},
             Case{"stores.sqlite-wal", "is no file; it has been kept as", true},
             Case{"stores.sqlite-shm", "is no file; it has been kept as", true},
             Case{"stores.sqlite", "is no file; it has been kept as", true},
             Case{"lock", "is no file; it has been kept as", true},
         }) {
        SCOPED_TRACE(name);
        const auto data = folder.path() / name / "data";
        std::filesystem::create_directories(data);
        const Fifo fifo(data / name);
        EXPECT_LT(timeOf([&] { openStorage(data); }), Fifo::PATIENCE) << "the launch waited on the FIFO";
        EXPECT_EQ(saves(), saved);
        EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(said)));
    }
    // A folder where the journal goes is set aside as well, and told of as a journal that something else left.
    const auto data = folder.path() / "folder";
    std::filesystem::create_directories(data / "stores.sqlite-journal");
    openStorage(data);
    EXPECT_TRUE(saves());
    EXPECT_THAT(Storage::instance().journalsAside(), SizeIs(1));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("A journal left beside the saved game has been kept as")));
}

// A link where the lock or the saved game goes would have the game create, lock or write to a file elsewhere (a user's
// file, a folder, or the target of a link to nothing, with the saved game's journal beside it): the link goes aside as
// it stands, and what it links to stays as it was. Every target lies in the test's own folder, so that a link that is
// followed writes there, and never beside a file of the system.
TEST_F(HostileFolderTest, ALinkWhereTheLockOrTheSaveGoesIsSetAsideUntouched) {
    const auto usersFile = folder.path() / "letter.txt";
    writeFile(usersFile, asBytes("Dear"));
    const auto nowhere = folder.path() / "nowhere";
    const auto usersFolder = folder.path() / "documents";
    std::filesystem::create_directory(usersFolder);
    for (const auto& [name, target] : {std::pair{"lock", usersFile}, std::pair{"lock", nowhere},
                                       std::pair{"stores.sqlite", usersFolder}, std::pair{"stores.sqlite", nowhere}}) {
        SCOPED_TRACE(fmt::format("{} -> {}", name, target.string()));
        const auto data = folder.path() / fmt::format("{}-{}", name, target.filename().string());
        std::filesystem::create_directories(data);
        std::filesystem::create_symlink(target, data / name);
        openStorage(data);
        EXPECT_TRUE(saves());
        EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("is no file; it has been kept as")));
        EXPECT_TRUE(std::filesystem::is_symlink(data / fmt::format("{}.damaged-1", name)));
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(data / name)));
        Runtime::emplace<Storage>(std::make_shared<MemoryStoreBackend>());
    }
    EXPECT_EQ(asText(readFile(usersFile)), "Dear");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(nowhere)));
    EXPECT_TRUE(std::filesystem::is_empty(usersFolder));
    for (const char* beside : {"documents-journal", "documents-wal", "nowhere-journal", "nowhere-wal"}) {
        EXPECT_FALSE(std::filesystem::exists(folder.path() / beside)) << beside;
    }
}

// The lock deleted under a running game, a second one would lock a new lock of its own and share the folder in silence,
// each overwriting the other's saves.
TEST_F(HostileFolderTest, ALockDeletedUnderARunningGameStillKeepsASecondOneOut) {
    openStorage(folder.path());
    ASSERT_TRUE(saves());
    std::filesystem::remove(folder.path() / "lock");
    std::optional<SqliteStoreBackend> second;
    EXPECT_THROW(second.emplace(folder.path()), DataFolderInUse);
    EXPECT_TRUE(saves());
}

// SQLite takes paths far shorter than the system's: a data folder deeper than that says by how much, rather than
// only that the file cannot be opened, and one just short enough saves.
TEST_F(HostileFolderTest, ADataFolderWhosePathIsTooLongForTheSaveSaysByHowMuch) {
    const std::string base = std::filesystem::canonical(folder.path()).string();
    const auto deep = [&](std::size_t length) {
        std::filesystem::path path = base;
        for (std::size_t left = length - base.size(); left > 1; left = length - path.string().size()) {
            path /= std::string(std::min<std::size_t>(left - 1, 200), 'd');
        }
        return path;
    };
    // The journal's name, the longest, is the folder's, "/stores.sqlite" and "-journal": 22 more.
    openStorage(deep(490));
    EXPECT_TRUE(saves());
    openStorage(deep(495));
    EXPECT_FALSE(saves());
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("is 5 characters too long for the saved game")));
    // One longer than the system takes says so too, rather than what making it says.
    openStorage(deep(5000));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("is 4510 characters too long for the saved game")));
    ASSERT_TRUE(Storage::instance().cannotSave());
    EXPECT_EQ(Storage::instance().cannotSave()->excess, 4510);
    // A name in it that is longer than the system takes is a path too long, by no number of characters.
    openStorage(folder.path() / std::string(300, 'n'));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("File name too long")));
    ASSERT_TRUE(Storage::instance().cannotSave());
    EXPECT_EQ(Storage::instance().cannotSave()->cause, StorageCause::PathTooLong);
    EXPECT_EQ(Storage::instance().cannotSave()->excess, 0);
}

// A folder where no lock can be had, as on some network folders, could be shared in silence with another game, whose
// saves one would overwrite with its own.
TEST_F(HostileFolderTest, AFolderWhereNoLockCanBeHadSavesNothingAndSaysSo) {
    refusedLocks = ENOLCK;
    openStorage(folder.path());
    refusedLocks = 0;
    EXPECT_FALSE(saves());
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Nothing will be saved: cannot lock the data folder")));
}

// A lock, a saved game or a folder that the game may not write to is named with the system's own cause, read before
// anything else could change it, and told once at the start: the saved game is still shown, and the folder held.
TEST_F(HostileFolderTest, WhatCannotBeWrittenIsNamedWithItsCauseOnceAtTheStart) {
    struct Case {
        const char* refused;
        bool lockThere;
        bool saveThere;
        std::string place;
        int error;
    };
    for (const auto& [refused, lockThere, saveThere, place, error] : {
             Case{"/stores.sqlite", true, true, "stores.sqlite", EACCES},
             Case{"/stores.sqlite", true, true, "stores.sqlite", EPERM},
             Case{"/lock", true, false, "lock", EACCES},
             Case{"/lock", false, false, "", EACCES},
         }) {
        SCOPED_TRACE(fmt::format("{} {}", refused, std::strerror(error)));
        const TemporaryFolder data;
        if (saveThere) {
            openStorage(data.path());
            ASSERT_TRUE(saves(5));
            restart();
        }
        if (lockThere) {
            writeFile(data.path() / "lock", {});
        }
        refusedOpenings() = {refused, error};
        openStorage(data.path());
        refusedOpenings() = {};
        const std::string named = place.empty() ? data.path().string() : (data.path() / place).string();
        EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(fmt::format("Nothing will be saved: cannot write to {}: {}",
                                                                      named, std::strerror(error)))));
        const auto& obstacle = Storage::instance().cannotSave();
        ASSERT_TRUE(obstacle);
        EXPECT_EQ(obstacle->cause, StorageCause::NoRight);
        EXPECT_EQ(obstacle->place, place.empty() ? "" : named);
        EXPECT_FALSE(saves(6));
        EXPECT_FALSE(saves(7));
        EXPECT_THAT(takeProblems(), IsEmpty()) << "told again at a save";
        if (saveThere) {
            EXPECT_THAT(held(), Optional(HasSubstr("\"gems\":5")));
            std::optional<SqliteStoreBackend> second;
            EXPECT_THROW(second.emplace(data.path()), DataFolderInUse);
        }
        LaunchOptions::current().dataDir.clear();
        restart();
    }
}

// A saved game made read-only leaves its log and the log's index read-only too, as SQLite gives them the file's mode:
// once the player has made the file writable again, as the popup asks, the game saves again, and where what goes
// beside it still cannot be written (another user's), that file is named with its cause, once, at the start.
TEST_F(HostileFolderTest, ASaveMadeWritableAgainSavesAgain) {
    openStorage(folder.path());
    ASSERT_TRUE(saves(5));
    restart();
    modesHold = true;
    const std::filesystem::path file = folder.path() / SqliteStoreBackend::FILE_NAME;
    std::filesystem::permissions(file, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    openStorage(folder.path());
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Nothing will be saved: cannot write to")));
    EXPECT_FALSE(saves(6));
    restart();
    for (const char* suffix : {"-wal", "-shm"}) {
        ASSERT_TRUE(std::filesystem::exists(file.string() + suffix)) << suffix;
        EXPECT_EQ(std::filesystem::status(file.string() + suffix).permissions() & std::filesystem::perms::owner_write,
                  std::filesystem::perms::none);
    }

    std::filesystem::permissions(file, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    openStorage(folder.path());
    EXPECT_TRUE(saves(7));
    EXPECT_TRUE(saves(8));
    EXPECT_THAT(held(), Optional(HasSubstr("\"gems\":8")));
    EXPECT_TRUE(Storage::instance().settle());
    EXPECT_THAT(takeProblems(), IsEmpty());
    restart();

    // The index of another user's, which the game may not mend.
    const std::string index = file.string() + "-shm";
    writeFile(index, {});
    std::filesystem::permissions(index, std::filesystem::perms::owner_read);
    ASSERT_EQ(::chown(index.c_str(), ::geteuid() + 1, ::getegid()), 0);
    openStorage(folder.path());
    modesHold = false;
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(fmt::format("Nothing will be saved: cannot write to {}: {}",
                                                                  index, std::strerror(EACCES)))));
    ASSERT_TRUE(Storage::instance().cannotSave());
    EXPECT_EQ(Storage::instance().cannotSave()->place, index);
    EXPECT_EQ(Storage::instance().cannotSave()->cause, StorageCause::NoRight);
    EXPECT_FALSE(saves(9));
    EXPECT_THAT(takeProblems(), IsEmpty()) << "told again at a save";
    EXPECT_THAT(held(), Optional(HasSubstr("\"gems\":8")));
}

// A data folder that does not exist yet, under a folder that the game may not write to, is named with that cause (the
// parent that could not be made), not with that of the folder that the parent would have held.
TEST_F(HostileFolderTest, AFolderThatCannotBeMadeIsNamedByItsCause) {
    unwritableFolder() = folder.path().string();
    const auto data = folder.path() / ".local" / "share" / "quarrow";
    openStorage(data);
    unwritableFolder().clear();
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(fmt::format("Nothing will be saved: cannot write to {}: {}",
                                                                  data.string(), std::strerror(EACCES)))));
    ASSERT_TRUE(Storage::instance().cannotSave());
    EXPECT_EQ(Storage::instance().cannotSave()->cause, StorageCause::NoRight);
    EXPECT_FALSE(saves());
}

// One write that the disk refuses while the saved game is opened is tried again before the game gives up on saving.
TEST_F(HostileFolderTest, AWriteThatTheDiskRefusesWhileTheSaveOpensIsTriedAgain) {
    DiskFaults faults;
    faults.failNext(1, EIO);
    openStorage(folder.path());
    EXPECT_TRUE(saves());
    EXPECT_THAT(takeProblems(), IsEmpty());
}

// A disk full at the start leaves a run that saves nothing until there is room, and says so, naming the full disk; the
// first save that finds room opens the saved game and keeps what it writes.
TEST_F(HostileFolderTest, ASaveThatCouldNotOpenForWantOfRoomOpensOnceThereIsRoom) {
    DiskFaults faults;
    faults.failNext(1000, ENOSPC);
    openStorage(folder.path());
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Nothing can be saved until the disk has room: cannot open")));
    ASSERT_TRUE(Storage::instance().cannotSave());
    EXPECT_TRUE(Storage::instance().cannotSave()->noSpace);
    EXPECT_FALSE(saves(777));
    EXPECT_TRUE(Storage::instance().lastFailure().noSpace);
    faults.failNext(0, 0);
    EXPECT_TRUE(saves(778, "other"));
    EXPECT_FALSE(Storage::instance().cannotSave());
    EXPECT_THAT(held(), Optional(HasSubstr("\"gems\":777")));
    EXPECT_TRUE(Storage::instance().settle());
    EXPECT_THAT(takeProblems(), IsEmpty());
}

// A write that the file size limit refuses is told as that limit, not as a full disk: at the start, where the run
// then saves nothing rather than wait for a room that the limit never gives, and in the middle of a run.
TEST_F(HostileFolderTest, AFileSizeLimitIsNoFullDisk) {
    DiskFaults faults;
    faults.failNext(1000, EFBIG);
    openStorage(folder.path());
    EXPECT_THAT(takeProblems(),
                ElementsAre(AllOf(HasSubstr("Nothing will be saved"), HasSubstr("the file size limit is reached"),
                                  Not(HasSubstr("the disk is full")))));
    ASSERT_TRUE(Storage::instance().cannotSave());
    EXPECT_EQ(Storage::instance().cannotSave()->cause, StorageCause::FileSizeLimit);
    EXPECT_FALSE(Storage::instance().cannotSave()->noSpace);
    faults.failNext(0, 0);

    const TemporaryFolder other;
    openStorage(other.path());
    ASSERT_TRUE(saves(1));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    rlimit small = usual;
    small.rlim_cur = 256 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    const auto store = LocalStore::open("current", "/");
    store->set("long", std::string(300'000, 'x'));
    EXPECT_FALSE(store->flush());
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(Storage::instance().lastFailure().cause, StorageCause::FileSizeLimit);
    EXPECT_THAT(takeProblems(),
                ElementsAre(AllOf(HasSubstr("the file size limit is reached"), Not(HasSubstr("the disk is full")))));
}

// A store that keeps failing is told once for each cause, and again once it has been written.
TEST_F(HostileFolderTest, AStoreThatKeepsFailingIsToldOnceForEachCause) {
    openStorage(folder.path());
    ASSERT_TRUE(saves(1));
    DiskFaults faults;
    faults.failNext(1000, ENOSPC);
    for (int gems = 2; gems < 6; ++gems) {
        EXPECT_FALSE(saves(gems));
    }
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("(the disk is full)")));
    faults.failNext(1000, EIO);
    EXPECT_FALSE(saves(6));
    EXPECT_FALSE(saves(7));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("disk I/O error")));
    faults.failNext(0, 0);
    ASSERT_TRUE(saves(8));
    faults.failNext(1000, EIO);
    EXPECT_FALSE(saves(9));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("disk I/O error")));
    faults.failNext(0, 0);
    EXPECT_TRUE(Storage::instance().settle());
}

/// While it lives, no temporary folder can be made, as in a full one.
class NoTemporaryFolder {
public:
    NoTemporaryFolder() {
        if (const char* const usual = std::getenv("TMPDIR")) {
            _usual = usual;
        }
        setenv("TMPDIR", "/dev/null/full", 1);
    }
    ~NoTemporaryFolder() { _usual ? setenv("TMPDIR", _usual->c_str(), 1) : unsetenv("TMPDIR"); }
    NoTemporaryFolder(const NoTemporaryFolder&) = delete;
    NoTemporaryFolder& operator=(const NoTemporaryFolder&) = delete;

private:
    std::optional<std::string> _usual;
};

/// A killed run's last commit that is only in the log, whose index is gone as from a save copied without it.
void leaveInTheLogAlone(const std::filesystem::path& folder, int gems) {
    sqlite3* database = nullptr;
    sqlite3_open((folder / SqliteStoreBackend::FILE_NAME).c_str(), &database);
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const std::string sql = fmt::format("REPLACE INTO stores VALUES ('current', '/', '{{\"gems\":{}}}')", gems);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
    std::filesystem::remove(folder / (std::string(SqliteStoreBackend::FILE_NAME) + "-shm"));
}

// A full disk, and no room for the copy that would read the log: the file alone shows older progress, which is never
// written over the saved game, even once there is room; the folder stays the game's meanwhile, and the next start
// reads what was saved last.
TEST_F(HostileFolderTest, ASaveThatAFullDiskLetsBeReadOnlyInPartIsNeverWrittenOver) {
    openStorage(folder.path());
    ASSERT_TRUE(saves(500));
    restart();
    leaveInTheLogAlone(folder.path(), 888);

    {
        const NoTemporaryFolder noRoomThereEither;
        DiskFaults faults;
        faults.failNext(1000, ENOSPC);
        openStorage(folder.path());
    }
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("the last progress cannot be read until the disk has room")));
    const auto& obstacle = Storage::instance().cannotSave();
    ASSERT_TRUE(obstacle);
    EXPECT_TRUE(obstacle->progressHidden);
    EXPECT_EQ(obstacle->cause, StorageCause::NoRoom);
    EXPECT_THAT(held(), Optional(HasSubstr("\"gems\":500")));
    std::optional<SqliteStoreBackend> second;
    EXPECT_THROW(second.emplace(folder.path()), DataFolderInUse);
    EXPECT_FALSE(saves(501));
    EXPECT_FALSE(Storage::instance().settle());
    takeProblems();

    restart();
    EXPECT_THAT(held(), Optional(HasSubstr("\"gems\":888")));
}

// A new player on a nearly full disk, where the new file's first pages go in and the rest are refused, had no earlier
// progress: the popup is the plain full-disk one, and the game saves once there is room.
TEST_F(HostileFolderTest, ANewSaveOnANearlyFullDiskSavesOnceThereIsRoom) {
    for (int passing = 0; passing < 6; ++passing) {
        SCOPED_TRACE(fmt::format("{} writes go in", passing));
        const TemporaryFolder data;
        DiskFaults faults;
        faults.failNext(1000, ENOSPC, passing);
        openStorage(data.path());
        if (!Storage::instance().cannotSave()) {
            faults.failNext(0, 0);
            takeProblems();
            restart();
            continue;
        }
        EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Nothing can be saved until the disk has room")));
        EXPECT_TRUE(Storage::instance().cannotSave()->noSpace);
        EXPECT_FALSE(Storage::instance().cannotSave()->progressHidden);
        EXPECT_FALSE(saves(3));
        faults.failNext(0, 0);
        // The end, with room again and no save since, writes what failed.
        EXPECT_TRUE(Storage::instance().settle());
        EXPECT_THAT(held(), Optional(HasSubstr("\"gems\":3")));
        EXPECT_TRUE(saves(4));
        EXPECT_FALSE(Storage::instance().cannotSave());
        EXPECT_THAT(held(), Optional(HasSubstr("\"gems\":4")));
        EXPECT_TRUE(Storage::instance().settle());
        EXPECT_THAT(takeProblems(), IsEmpty());
        EXPECT_THAT(Storage::instance().keptAside(), IsEmpty());
        restart();
    }
}

// A disk with room left but no inode, so that no new file can be made there, is a full disk: the lock of a new folder,
// or the log of a saved game, cannot be made; it is told as the full disk, with the system's cause, and waited out.
TEST_F(HostileFolderTest, ADiskWithNoFileLeftToMakeIsAFullDisk) {
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "the log of a saved game" : "the lock of a new folder");
        const TemporaryFolder data;
        if (saved) {
            openStorage(data.path());
            ASSERT_TRUE(saves(5));
            restart();
        }
        refusedOpenings() = {.suffix = "", .error = ENOSPC, .making = true};
        openStorage(data.path());
        EXPECT_THAT(takeProblems(), ElementsAre(AllOf(HasSubstr("Nothing can be saved until the disk has room"),
                                                      HasSubstr(std::strerror(ENOSPC)))));
        ASSERT_TRUE(Storage::instance().cannotSave());
        EXPECT_TRUE(Storage::instance().cannotSave()->noSpace);
        EXPECT_EQ(Storage::instance().cannotSave()->cause, StorageCause::NoRoom);
        EXPECT_FALSE(saves(6));
        refusedOpenings() = {};
        EXPECT_TRUE(saves(7));
        EXPECT_FALSE(Storage::instance().cannotSave());
        EXPECT_THAT(held(), Optional(HasSubstr("\"gems\":7")));
        EXPECT_TRUE(Storage::instance().settle());
        EXPECT_THAT(takeProblems(), IsEmpty());
        LaunchOptions::current().dataDir.clear();
        restart();
    }
}

// One opening refused for too many open files is told as that, whichever file it was: the saved game (which SQLite
// then opens for reading alone), or the file or the log of the connection that syncs it, without which every commit
// syncs where it is made and all is kept; never as a right that the game lacks, a disk that refuses its syncs or a
// reader of the file.
TEST_F(HostileFolderTest, AnOpeningRefusedIsToldWithItsOwnCause) {
    struct Case {
        const char* name;
        const char* suffix;
        int passing;
        bool saves;
        const char* said;
    };
    for (const auto& [name, suffix, passing, saved, said] : {
             Case{"the saved game", "/stores.sqlite", 0, false, "Nothing will be saved: cannot write to"},
             Case{"the syncing connection's file", "/stores.sqlite", 1, true, "Every save waits for the disk"},
             Case{"the syncing connection's log", "/stores.sqlite-wal", 1, true, "Every save waits for the disk"},
         }) {
        SCOPED_TRACE(name);
        const TemporaryFolder data;
        openStorage(data.path());
        ASSERT_TRUE(saves(5));
        restart();
        refusedOpenings() = {.suffix = suffix, .error = EMFILE, .passing = passing, .times = 1};
        openStorage(data.path());
        refusedOpenings() = {};
        EXPECT_EQ(saves(6), saved);
        EXPECT_EQ(Storage::instance().settle(), saved);
        const std::vector<std::string> problems = takeProblems();
        EXPECT_THAT(problems, Contains(AllOf(HasSubstr(said), HasSubstr(std::strerror(EMFILE)))));
        for (const std::string& wrong :
             {std::string(std::strerror(EACCES)), std::string("another program"), std::string("refuse")}) {
            EXPECT_THAT(problems, Not(Contains(HasSubstr(wrong))));
        }
        if (saved) {
            EXPECT_THAT(held(), Optional(HasSubstr("\"gems\":6")));
        }
        LaunchOptions::current().dataDir.clear();
        restart();
    }
}

// A game that waits for room keeps the folder from its start: a second game is refused as one beside a running game.
TEST_F(HostileFolderTest, AGameThatWaitsForRoomKeepsTheFolder) {
    DiskFaults faults;
    faults.failNext(1000, ENOSPC);
    openStorage(folder.path());
    takeProblems();
    ASSERT_TRUE(Storage::instance().cannotSave());
    std::optional<SqliteStoreBackend> second;
    EXPECT_THROW(second.emplace(folder.path()), DataFolderInUse);
    faults.failNext(0, 0);
    EXPECT_TRUE(saves(3));
    EXPECT_THAT(takeProblems(), IsEmpty());
}

// A game that ends before it starts lets go of the folder, for the box that tells why, and writes nothing more.
TEST_F(HostileFolderTest, AGameThatLetsGoOfItsFolderLeavesItToTheNext) {
    openStorage(folder.path());
    ASSERT_TRUE(saves(4));
    Storage::instance().letGo();
    EXPECT_FALSE(saves(5));
    takeProblems();
    SqliteStoreBackend next(folder.path());
    EXPECT_THAT(next.read({"current", "/"}), Optional(HasSubstr("\"gems\":4")));
}

// Each save that fails is one line, which names the space only where there was none; a last save that failed is
// written again at the end, which says which stores lost a change when that fails too.
TEST_F(HostileFolderTest, EveryFailedSaveIsToldAndALastOneThatFailedEndsTheGameSayingSo) {
    openStorage(folder.path());
    ASSERT_TRUE(saves());
    DiskFaults faults;
    for (const auto& [error, noSpace, gems] : {std::tuple{ENOSPC, true, 6}, std::tuple{EIO, false, 7}}) {
        faults.failNext(1, error);
        EXPECT_FALSE(saves(gems));
        EXPECT_EQ(Storage::instance().lastFailure().noSpace, noSpace) << std::strerror(error);
        EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("A save failed: the store \"current\" was not written")));
    }
    faults.failNext(1000, EIO);
    EXPECT_FALSE(Storage::instance().settle());
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("The game ends with its last saves lost: \"current\" could")));
    faults.failNext(0, 0);
    EXPECT_TRUE(Storage::instance().settle());
    EXPECT_THAT(held(), Optional(HasSubstr("\"gems\":7")));
}

// A write that the disk refused (a full disk, the file size limit) is written again as soon as the disk takes one, and
// a failed write of what the store already holds loses nothing.
TEST_F(HostileFolderTest, AStoreWhoseLastWriteFailedIsWrittenAgainOnceTheDiskTakesOne) {
    openStorage(folder.path());
    ASSERT_TRUE(saves(1, "other"));
    DiskFaults faults;
    faults.failNext(1, ENOSPC);
    EXPECT_FALSE(saves(777));
    faults.failNext(1, ENOSPC);
    EXPECT_FALSE(saves(1, "other"));
    takeProblems();
    ASSERT_TRUE(saves(2, "third"));
    EXPECT_THAT(held(), Optional(HasSubstr("\"gems\":777")));
    faults.failNext(1000, EIO);
    EXPECT_FALSE(saves(1, "other"));
    EXPECT_FALSE(saves(3, "third"));
    takeProblems();
    EXPECT_FALSE(Storage::instance().settle());
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("lost: \"third\" could not be written (")));
}

}
}
