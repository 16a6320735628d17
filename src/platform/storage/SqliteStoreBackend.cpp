#include "platform/storage/SqliteStoreBackend.h"

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/storage/SystemCalls.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

namespace quarrow::inline platform {
namespace {

constexpr const char* JOURNAL_SUFFIX = "-journal";
constexpr int BUSY_WAIT_MS = 250;
/// After a checkpoint has copied all of the log into the file, the next commit starts the log again and cuts it down
/// to this, however long readers of the file had let it grow meanwhile.
constexpr int LOG_SIZE_LIMIT = 512 * 1024;
/// What one write adds to a file at most, besides what it holds: a page and its frame's header in the log.
constexpr std::uintmax_t LARGEST_PAGE = 65536 + 24;
/// Opening the saved game sets up its log and the log's index, which a disk with less room than this cannot take,
/// whatever SQLite says of it.
constexpr std::uintmax_t ROOM_TO_OPEN = 256 * 1024;
/// So many failed checkpoints in a row (about four seconds of them) are told of.
constexpr int FAILURES_TO_TELL = 5;

/// A file that already holds a game is switched to write-ahead mode, if it is not in it, with every sync. A new one
/// is set up without any: the checkpointer syncs it before anything written to it counts as durable, and the script
/// thread does not wait for the disk before the window opens.
constexpr const char* MODES = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;";
constexpr const char* NEW_FILE_MODES = "PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL;";
/// Without a checkpointer, each commit syncs the log, and SQLite copies it into the file now and then.
constexpr const char* SYNC_HERE = "PRAGMA synchronous = FULL; PRAGMA wal_checkpoint";
constexpr const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS stores"
    " (name TEXT NOT NULL, path TEXT NOT NULL, data TEXT NOT NULL, PRIMARY KEY (name, path))";
constexpr const char* SCHEMA = "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name";
constexpr const char* SYNC_APART = "PRAGMA synchronous = OFF; PRAGMA wal_autocheckpoint = 0";
constexpr const char* LIMIT_LOG = "PRAGMA journal_size_limit = {}";
constexpr const char* KEYS = "SELECT name, path FROM stores ORDER BY name, path";
constexpr const char* SELECT = "SELECT data FROM stores WHERE name = ? AND path = ?";
constexpr const char* REPLACE = "REPLACE INTO stores (name, path, data) VALUES (?, ?, ?)";

/// Runs a statement up to its first row, and on to the next ones on request.
class Query {
public:
    Query(sqlite3* database, const char* sql, std::initializer_list<std::string_view> values = {}) {
        sqlite3_stmt* statement = nullptr;
        _status = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
        _statement.reset(statement);
        if (_status != SQLITE_OK) {
            return;
        }
        int index = 0;
        for (const std::string_view value : values) {
            sqlite3_bind_text64(statement, ++index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        _status = sqlite3_step(statement);
    }

    int status() const { return _status; }

    /// Every byte of a column of the current row, NUL bytes included, whether the value is a text or a blob.
    std::string column(int index = 0) const {
        sqlite3_stmt* statement = _statement.get();
        const void* bytes = sqlite3_column_type(statement, index) == SQLITE_BLOB
                                ? sqlite3_column_blob(statement, index)
                                : sqlite3_column_text(statement, index);
        const int size = sqlite3_column_bytes(statement, index);
        return bytes ? std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size)) : "";
    }

    bool isNull(int index) const { return sqlite3_column_type(_statement.get(), index) == SQLITE_NULL; }

    void next() { _status = sqlite3_step(_statement.get()); }

private:
    Handle<sqlite3_stmt, sqlite3_finalize> _statement;
    int _status;
};

int checkIntegrity(sqlite3* database) {
    const Query check(database, "PRAGMA integrity_check");
    if (check.status() != SQLITE_ROW) {
        return check.status();
    }
    return check.column() == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

/// A table, index, view or trigger of a file, as SQLite keeps its definition.
struct SchemaEntry {
    std::string type;
    std::string name;
    std::string table;
    /// None for the index that SQLite makes for a key.
    std::optional<std::string> definition;

    bool operator==(const SchemaEntry&) const = default;
};

using Schema = std::vector<SchemaEntry>;

int readSchema(sqlite3* database, Schema& schema) {
    for (Query query(database, SCHEMA); query.status() != SQLITE_DONE; query.next()) {
        if (query.status() != SQLITE_ROW) {
            return query.status();
        }
        schema.push_back({query.column(0), query.column(1), query.column(2),
                          query.isNull(3) ? std::nullopt : std::optional(query.column(3))});
    }
    return SQLITE_OK;
}

/// What the file of a new game holds once set up, as this build of SQLite writes it down.
const Schema& ourSchema() {
    static const Schema schema = [] {
        sqlite3* database = nullptr;
        sqlite3_open(":memory:", &database);
        const Handle<sqlite3, sqlite3_close> closing(database);
        Schema made;
        if (sqlite3_exec(database, CREATE_TABLE, nullptr, nullptr, nullptr) != SQLITE_OK ||
            readSchema(database, made) != SQLITE_OK) {
            throw StorageError(fmt::format("cannot set up a store: {}", sqlite3_errmsg(database)));
        }
        return made;
    }();
    return schema;
}

/// Only a file that holds nothing yet or exactly our table keeps its stores the way that they are read and written:
/// a table without its key, for one, would take every write as a new row and answer every read with the oldest.
int checkSchema(sqlite3* database) {
    Schema schema;
    const int status = readSchema(database, schema);
    if (status != SQLITE_OK) {
        return status;
    }
    return schema.empty() || schema == ourSchema() ? SQLITE_OK : SQLITE_CORRUPT;
}

/// A file name as an address for SQLite, with the characters that would end the path escaped.
std::string uriOf(const std::filesystem::path& file, std::string_view query) {
    std::string uri = "file:";
    for (const char character : file.string()) {
        if (character == '%' || character == '?' || character == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        } else {
            uri += character;
        }
    }
    return uri + "?" + std::string(query);
}

/// Whether something that is not a plain file, such as a FIFO, a folder or a link to a device or to nothing, stands
/// where a file goes. A link to a plain file is the user's, and stays.
bool isNoFile(const std::filesystem::path& file) {
    struct stat facts {};
    if (::lstat(file.c_str(), &facts) != 0) {
        return false;
    }
    return ::stat(file.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode);
}

/// The first bytes of a file, as many as it has of them; none of what is no plain file, which is never waited on.
std::string headOf(const std::filesystem::path& file, std::size_t size) {
    std::string head(size, '\0');
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat facts {};
    ssize_t got = 0;
    if (descriptor >= 0 && ::fstat(descriptor, &facts) == 0 && S_ISREG(facts.st_mode)) {
        got = ::read(descriptor, head.data(), size);
    }
    if (descriptor >= 0) {
        ::close(descriptor);
    }
    head.resize(static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    return head;
}

/// A rollback journal that SQLite plays into its file on opening it: one that holds anything, and whose header has
/// not been cleared.
bool isHot(const std::filesystem::path& journal) {
    const std::string head = headOf(journal, 1);
    return !head.empty() && head[0] != '\0';
}

}

// SQLite takes the paths of its files, the links in them followed, up to a length far below the system's: the saved
// game's journal has the longest. A longer one would only be "unable to open database file".
void SqliteStoreBackend::checkLength(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::canonical(folder, error);
    const std::size_t length = (error ? std::filesystem::absolute(folder) : resolved).string().size() + 1 +
                               std::strlen(SqliteStoreBackend::FILE_NAME) + std::strlen(JOURNAL_SUFFIX);
    const auto longest = static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname);
    if (length > longest) {
        throw StorageError(fmt::format("the path of the data folder {} is {} characters too long for the saved game",
                                       folder.string(), length - longest),
                           StorageCause::PathTooLong, "", length - longest);
    }
}

namespace {

/// What the header of a file says: a database whose every commit goes to its write-ahead log.
bool inWriteAheadMode(const std::filesystem::path& file) {
    constexpr std::string_view MAGIC("SQLite format 3\0", 16);
    constexpr std::size_t WRITE_VERSION = 18;
    constexpr std::size_t READ_VERSION = 19;
    constexpr char WAL = 2;
    const std::string head = headOf(file, READ_VERSION + 1);
    return head.size() > READ_VERSION && head.starts_with(MAGIC) && head[WRITE_VERSION] == WAL &&
           head[READ_VERSION] == WAL;
}

/// A name for what is set aside from a file, free for the file and every file that goes with it.
std::string freeNameBeside(const std::filesystem::path& file) {
    std::error_code error;
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.damaged-{}", file.string(), number);
        if (std::ranges::none_of(std::array{"", "-wal", "-shm", JOURNAL_SUFFIX},
                                 [&](const char* suffix) { return std::filesystem::exists(name + suffix, error); })) {
            return name;
        }
    }
}

/// The plain error is what a garbled table definition gives.
bool meansDamage(int status) {
    return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
}

/// What the disk answered, and may answer otherwise on another try.
bool isDiskFault(int status) {
    const int primary = status & 0xff;
    return primary == SQLITE_IOERR || primary == SQLITE_FULL || primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

/// Whether a write to the files of the saved game fails for room: the disk holds no more, or the files would pass the
/// process's file size limit. The system's error tells it where SQLite kept it; SQLite itself tells a full disk apart
/// only at times, and takes a write that the file size limit cut short for one.
std::optional<StorageCause> lackOfRoom(int status, const std::filesystem::path& file, int error) {
    if (const StorageCause cause = causeOfError(error);
        cause == StorageCause::NoRoom || cause == StorageCause::FileSizeLimit) {
        return cause;
    }
    // A disk whose files are all taken (its inodes) has no room for a new one either, whatever room it has left.
    struct statvfs disk {};
    if (::statvfs(file.parent_path().c_str(), &disk) == 0 &&
        (disk.f_bavail == 0 || (disk.f_files > 0 && disk.f_favail == 0))) {
        return StorageCause::NoRoom;
    }
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        std::error_code absent;
        for (const char* suffix : {"", "-wal"}) {
            const std::uintmax_t size = std::filesystem::file_size(file.string() + suffix, absent);
            if (!absent && size + LARGEST_PAGE >= limit.rlim_cur) {
                return StorageCause::FileSizeLimit;
            }
        }
    }
    return (status & 0xff) == SQLITE_FULL ? std::optional(StorageCause::NoRoom) : std::nullopt;
}

bool lacksRoomToOpen(const std::filesystem::path& file) {
    struct statvfs disk {};
    return ::statvfs(file.parent_path().c_str(), &disk) == 0 &&
           std::uintmax_t(disk.f_bavail) * disk.f_frsize < ROOM_TO_OPEN;
}

const char* wordsOf(StorageCause room) {
    return room == StorageCause::FileSizeLimit ? "the file size limit is reached" : "the disk is full";
}

/// The error of the system behind a status of SQLite on this connection: what the call that failed answered, as it
/// answered it. SQLite's own reading of it is good only for what it tells at once, a write that failed, and not for a
/// file that it could not open, whose error later calls have changed by the time it reads it.
int systemErrorOf(sqlite3* database, int status) {
    if (const int error = SystemCalls::firstFailure()) {
        return error;
    }
    return database && (status & 0xff) != SQLITE_CANTOPEN ? sqlite3_system_errno(database) : 0;
}

WriteFailure failureOf(int status, const std::filesystem::path& file, int error) {
    const std::optional<StorageCause> room = lackOfRoom(status, file, error);
    std::string reason = error != 0 ? fmt::format("{}: {}", sqlite3_errstr(status), std::strerror(error))
                                    : std::string(sqlite3_errstr(status));
    if (room) {
        return {true, fmt::format("{} ({})", reason, wordsOf(*room)), *room};
    }
    const StorageCause cause = (status & 0xff) == SQLITE_READONLY ? StorageCause::NoRight : causeOfError(error);
    return {false, reason, cause == StorageCause::Other && isDiskFault(status) ? StorageCause::DiskError : cause};
}

/// Why a file that SQLite could open only for reading cannot be written: as the system answers a try to.
int whyNotWritable(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor >= 0) {
        ::close(descriptor);
        return EACCES;
    }
    return errno;
}

/// Whether the file holds no saved game yet: it is not there, or empty.
bool holdsNothing(const std::filesystem::path& file) {
    std::error_code error;
    return !std::filesystem::exists(file, error) || std::filesystem::file_size(file, error) == 0;
}

void removeWhatWasMade(const std::filesystem::path& file) {
    std::error_code error;
    for (const char* suffix : {"", "-wal", "-shm", JOURNAL_SUFFIX}) {
        std::filesystem::remove(file.string() + suffix, error);
    }
}

/// SQLite makes the log and its index with the mode of the file, so that a saved game once made read-only leaves them
/// read-only too, and every write fails through them once the file can be written again. Those of the game's user are
/// given the file's mode back; one that still cannot be written keeps the game from saving, and is named.
void mendWhatGoesBeside(const std::filesystem::path& file) {
    struct stat save {};
    if (::stat(file.c_str(), &save) != 0 || (save.st_mode & S_IWUSR) == 0) {
        return;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path beside = file.string() + suffix;
        struct stat facts {};
        if (::lstat(beside.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) {
            continue;
        }
        if ((facts.st_mode & S_IWUSR) == 0 && facts.st_uid == ::geteuid() &&
            ::chmod(beside.c_str(), save.st_mode & 07777) == 0) {
            Log::debug(
                fmt::format("{} could not be written, as the saved game once could not; it can now", beside.string()));
        }
        const int descriptor = ::open(beside.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0) {
            const int error = errno;
            throw StorageError(fmt::format("cannot write to {}: {}", beside.string(), std::strerror(error)),
                               causeOfError(error), beside.string());
        }
        ::close(descriptor);
    }
}

}

void SqliteStoreBackend::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SqliteStoreBackend::SqliteStoreBackend(const std::filesystem::path& folder)
    : SqliteStoreBackend(folder, std::make_shared<FolderLock>(folder)) {}

SqliteStoreBackend::SqliteStoreBackend(const std::filesystem::path& folder, std::shared_ptr<FolderLock> lock)
    : _file(std::filesystem::absolute(folder / FILE_NAME)), _lock(std::move(lock)) {
    if (const auto& aside = _lock->setAside()) {
        _journalsAside.push_back(*aside);
    }
    const std::filesystem::path& file = _file;
    checkLength(folder);
    setAsideWhatIsNoFile(file);
    setAsideJournal(file);
    mendWhatGoesBeside(file);
    const bool isNew = holdsNothing(file);
    SystemCalls::watch();
    SystemCalls::forget();
    int status = open(file);
    if (meansDamage(status)) {
        moveAside(file);
        SystemCalls::forget();
        status = open(file);
    }
    // A file that the game may not write to (read-only, immutable) opens for reading alone, and every write to it would
    // fail: it is refused, naming it, as a folder that cannot be written to is, with what the system answered to the
    // try to open it for writing.
    if ((status & 0xff) == SQLITE_READONLY) {
        const int refused = SystemCalls::firstFailure();
        const int error = refused != 0 ? refused : whyNotWritable(file);
        throw StorageError(fmt::format("cannot write to {}: {}", file.string(), std::strerror(error)),
                           causeOfError(error), file.string());
    }
    if (status != SQLITE_OK) {
        WriteFailure failure = failureOf(status, file, systemErrorOf(_database.get(), status));
        // What a refused setting up of a new file left of it holds no progress, and would pass for a saved game that
        // could be read only in part, or a damaged one, at the next try.
        if (isNew) {
            _database.reset();
            removeWhatWasMade(file);
        }
        if (!failure.noSpace && isDiskFault(status) && lacksRoomToOpen(file)) {
            failure = {true, fmt::format("{} ({})", failure.reason, wordsOf(StorageCause::NoRoom)),
                       StorageCause::NoRoom};
        }
        const std::string why = fmt::format("cannot open {}: {}", file.string(), failure.reason);
        if (failure.noSpace) {
            throw NoRoom(why, failure.cause);
        }
        if (isDiskFault(status)) {
            throw DiskFault(why, failure.cause);
        }
        throw StorageError(why, failure.cause);
    }
    syncApart(file);
}

SqliteStoreBackend::SqliteStoreBackend(const std::filesystem::path& folder, ReadOnly)
    : _file(std::filesystem::absolute(folder / FILE_NAME)) {
    const std::filesystem::path& file = _file;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw StorageError(fmt::format("no saved game in {}", folder.string()));
    }
    int status = openForReading(uriOf(file, "mode=ro"));
    // SQLite reads a write-ahead log only through its index, which it cannot make here: a copy elsewhere gets one.
    const std::filesystem::path log = file.string() + "-wal";
    if (status != SQLITE_OK && std::filesystem::is_regular_file(log, error)) {
        status = openCopy(file, log);
    }
    // With no log, nothing was saved after what the file holds; with one that could not be read, what was saved last
    // is missing.
    if (status != SQLITE_OK) {
        _readWhole = !std::filesystem::is_regular_file(log, error) || std::filesystem::file_size(log, error) == 0;
        status = openForReading(uriOf(file, "immutable=1"));
    }
    if (status != SQLITE_OK) {
        throw StorageError(fmt::format("cannot read {}: {}", file.string(), sqlite3_errstr(status)));
    }
}

std::optional<std::string> SqliteStoreBackend::read(const StoreKey& key) {
    const Query query(_database.get(), SELECT, {key.name, key.path});
    if (query.status() == SQLITE_DONE) {
        return std::nullopt;
    }
    if (query.status() != SQLITE_ROW) {
        throw StorageError(fmt::format("cannot read the store \"{}\": {}", key.name, sqlite3_errstr(query.status())));
    }
    return query.column();
}

std::vector<StoreKey> SqliteStoreBackend::keys() {
    std::vector<StoreKey> keys;
    for (Query query(_database.get(), KEYS); query.status() != SQLITE_DONE; query.next()) {
        if (query.status() != SQLITE_ROW) {
            throw StorageError(fmt::format("cannot list the stores: {}", sqlite3_errstr(query.status())));
        }
        keys.push_back({query.column(0), query.column(1)});
    }
    return keys;
}

bool SqliteStoreBackend::write(const StoreKey& key, const std::string& text) {
    SystemCalls::forget();
    const int status = Query(_database.get(), REPLACE, {key.name, key.path, text}).status();
    const bool written = status == SQLITE_DONE;
    if (!written) {
        _lastFailure = failureOf(status, _file, systemErrorOf(_database.get(), status));
    }
    if (written && _checkpointer) {
        _checkpointer->committed();
    }
    watchCheckpoints();
    return written;
}

bool SqliteStoreBackend::syncsFailing() {
    return _checkpointer && _checkpointer->failuresInARow() >= FAILURES_TO_TELL;
}

void SqliteStoreBackend::watchCheckpoints() {
    const bool failing = syncsFailing();
    if (failing && !_toldOfFailingSyncs) {
        Log::warning(fmt::format("The saves are not made durable: the disk refuses to keep them ({})",
                                 syncRefusal().value_or("no cause given")));
    }
    _toldOfFailingSyncs = failing;
}

std::optional<std::string> SqliteStoreBackend::syncRefusal() const {
    if (!_checkpointer || _checkpointer->refusal() == 0) {
        return std::nullopt;
    }
    return failureOf(_checkpointer->refusal(), _file, _checkpointer->refusalError()).reason;
}

std::uint64_t SqliteStoreBackend::askDurable() {
    return _checkpointer ? _checkpointer->ask() : 0;
}

bool SqliteStoreBackend::isDurable(std::uint64_t mark) {
    return !_checkpointer || _checkpointer->reached(mark);
}

void SqliteStoreBackend::syncApart(const std::filesystem::path& file) {
    if (Query(_database.get(), "PRAGMA journal_mode").column() != "wal") {
        syncHere(file, "the saved game is not in write-ahead mode");
        return;
    }
    try {
        _checkpointer = std::make_unique<Checkpointer>(file);
    } catch (const StorageError& error) {
        syncHere(file, error.what());
        return;
    } catch (const std::system_error& error) {
        syncHere(file, fmt::format("no thread to sync it on: {}", error.what()));
        return;
    }
    // The checkpointer alone copies the log into the file, and syncs both.
    const std::string setUp = fmt::format("{}; {}", SYNC_APART, fmt::format(LIMIT_LOG, LOG_SIZE_LIMIT));
    if (sqlite3_exec(_database.get(), setUp.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw StorageError(fmt::format("cannot set up {}: {}", file.string(), sqlite3_errmsg(_database.get())));
    }
}

// A new file was set up without a sync, which this makes up for.
void SqliteStoreBackend::syncHere(const std::filesystem::path& file, const std::string& why) {
    const int folderRefused = syncFolder(file.parent_path());
    Log::warning(fmt::format(
        "Every save waits for the disk: {}{}", why,
        folderRefused != 0 ? fmt::format("; its folder could not be synced either: {}", std::strerror(folderRefused))
                           : ""));
    if (sqlite3_exec(_database.get(), SYNC_HERE, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw StorageError(fmt::format("cannot set up {}: {}", file.string(), sqlite3_errmsg(_database.get())));
    }
}

int SqliteStoreBackend::open(const std::filesystem::path& file) {
    const bool isNew = holdsNothing(file);
    sqlite3* database = nullptr;
    int status = sqlite3_open(file.c_str(), &database);
    _database.reset(database);
    if (status == SQLITE_OK && sqlite3_db_readonly(database, "main") == 1) {
        return SQLITE_READONLY;
    }
    if (status == SQLITE_OK) {
        sqlite3_busy_timeout(database, BUSY_WAIT_MS);
        status = checkIntegrity(database);
    }
    if (status == SQLITE_OK) {
        status = checkSchema(database);
    }
    // Nothing has written to the file up to here, so a damaged one is moved aside as it was found.
    for (const char* statement : {isNew ? NEW_FILE_MODES : MODES, CREATE_TABLE}) {
        if (status == SQLITE_OK) {
            status = sqlite3_exec(database, statement, nullptr, nullptr, nullptr);
        }
    }
    if (status == SQLITE_OK) {
        const int probe = Query(database, SELECT).status();
        status = probe == SQLITE_DONE ? SQLITE_OK : probe;
    }
    return status;
}

int SqliteStoreBackend::openForReading(const std::string& uri) {
    sqlite3* database = nullptr;
    int status = sqlite3_open_v2(uri.c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    _database.reset(database);
    if (status == SQLITE_OK) {
        status = checkIntegrity(database);
    }
    if (status == SQLITE_OK) {
        status = checkSchema(database);
    }
    if (status == SQLITE_OK) {
        const int probe = Query(database, SELECT).status();
        status = probe == SQLITE_DONE || probe == SQLITE_ROW ? SQLITE_OK : probe;
    }
    return status;
}

int SqliteStoreBackend::openCopy(const std::filesystem::path& file, const std::filesystem::path& log) {
    try {
        _copy.emplace();
    } catch (const std::runtime_error&) {
        return SQLITE_CANTOPEN;
    }
    const std::filesystem::path copy = _copy->path() / FILE_NAME;
    std::error_code error;
    std::filesystem::copy_file(file, copy, error);
    if (!error) {
        std::filesystem::copy_file(log, copy.string() + "-wal", error);
    }
    return error ? SQLITE_CANTOPEN : openForReading(uriOf(copy, "mode=ro"));
}

void SqliteStoreBackend::moveAside(const std::filesystem::path& file) {
    // Closing must neither write to the damaged file nor delete its log.
    if (_database) {
        sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        _database.reset();
    }
    const std::string target = freeNameBeside(file);
    std::error_code error;
    for (const char* suffix : {"", "-wal", "-shm", JOURNAL_SUFFIX}) {
        std::filesystem::rename(file.string() + suffix, target + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            throw StorageError(fmt::format("cannot move the damaged {} aside: {}", file.string(), error.message()));
        }
    }
    _damagedFile = target;
    _keptAside.emplace_back(target);
}

// A FIFO, a folder or a link to a device where the file, its log or the log's index goes holds nothing of the file's,
// and SQLite fails on it at every launch or commit, or writes beside what it links to: it goes aside as a journal that
// something else left does.
void SqliteStoreBackend::setAsideWhatIsNoFile(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path found = file.string() + suffix;
        if (isNoFile(found)) {
            setAside(found, freeNameBeside(file) + suffix, found == file ? _savesAside : _journalsAside);
        }
    }
}

void SqliteStoreBackend::setAside(const std::filesystem::path& found, const std::filesystem::path& target,
                                  std::vector<std::filesystem::path>& list) {
    std::error_code error;
    std::filesystem::rename(found, target, error);
    if (error) {
        throw StorageError(fmt::format("cannot move {} aside: {}", found.string(), error.message()));
    }
    Log::warning(fmt::format("What stood as {} is no file; it has been kept as {}", found.string(), target.string()));
    list.push_back(target);
}

// The game writes only in write-ahead mode, so that a rollback journal beside the file was left there by something
// else: another copy of the file, or another program. SQLite would play it into the file. Only a file that is not in
// write-ahead mode can be the journal's own, which may hold half of the journal's change: it goes with it, as found.
void SqliteStoreBackend::setAsideJournal(const std::filesystem::path& file) {
    const std::filesystem::path journal = file.string() + JOURNAL_SUFFIX;
    // What is no plain file (a FIFO, a folder) holds nothing of the file's, and SQLite would wait on it or fail.
    const bool noFile = isNoFile(journal);
    if (!noFile && !isHot(journal)) {
        return;
    }
    std::error_code error;
    if (!noFile && std::filesystem::exists(file, error) && !inWriteAheadMode(file)) {
        moveAside(file);
        return;
    }
    const std::filesystem::path target = freeNameBeside(file) + JOURNAL_SUFFIX;
    std::filesystem::rename(journal, target, error);
    if (error) {
        throw StorageError(fmt::format("cannot move the journal {} aside: {}", journal.string(), error.message()));
    }
    Log::warning(fmt::format("A journal left beside the saved game has been kept as {}", target.string()));
    _journalsAside.push_back(target);
}

}
