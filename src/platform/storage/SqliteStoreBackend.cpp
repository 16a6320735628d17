#include "platform/storage/SqliteStoreBackend.h"

#include "platform/core/Handle.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace quarrow::inline platform {
namespace {

constexpr const char* LOCK_NAME = "lock";
constexpr int BUSY_WAIT_MS = 250;

constexpr const char* MODES = "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;";
constexpr const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS stores"
    " (name TEXT NOT NULL, path TEXT NOT NULL, data TEXT NOT NULL, PRIMARY KEY (name, path))";
constexpr const char* SCHEMA = "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name";
constexpr const char* SYNC_APART = "PRAGMA synchronous = OFF; PRAGMA wal_autocheckpoint = 0";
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

/// The plain error is what a garbled table definition gives.
bool meansDamage(int status) {
    return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
}

}

void SqliteStoreBackend::Close::operator()(std::FILE* file) const {
    std::fclose(file);
}

void SqliteStoreBackend::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SqliteStoreBackend::SqliteStoreBackend(const std::filesystem::path& folder) {
    lock(folder);
    const auto file = std::filesystem::absolute(folder / FILE_NAME);
    int status = open(file);
    if (meansDamage(status)) {
        moveAside(file);
        status = open(file);
    }
    if (status != SQLITE_OK) {
        throw StorageError(fmt::format("cannot open {}: {}", file.string(), sqlite3_errstr(status)));
    }
    syncApart(file);
}

SqliteStoreBackend::SqliteStoreBackend(const std::filesystem::path& folder, ReadOnly) {
    const auto file = std::filesystem::absolute(folder / FILE_NAME);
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
    // With no log, nothing was saved after what the file holds.
    if (status != SQLITE_OK) {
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

bool SqliteStoreBackend::write(const StoreKey& key, const std::string& text) {
    const bool written = Query(_database.get(), REPLACE, {key.name, key.path, text}).status() == SQLITE_DONE;
    if (written && _checkpointer) {
        _checkpointer->committed();
    }
    return written;
}

std::uint64_t SqliteStoreBackend::askDurable() {
    return _checkpointer ? _checkpointer->ask() : 0;
}

bool SqliteStoreBackend::isDurable(std::uint64_t mark) {
    return !_checkpointer || _checkpointer->reached(mark);
}

// Without write-ahead mode every commit stays synced, as MODES asked.
void SqliteStoreBackend::syncApart(const std::filesystem::path& file) {
    if (Query(_database.get(), "PRAGMA journal_mode").column() != "wal") {
        return;
    }
    _checkpointer = std::make_unique<Checkpointer>(file);
    // The checkpointer alone copies the log into the file, and syncs both.
    if (sqlite3_exec(_database.get(), SYNC_APART, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw StorageError(fmt::format("cannot set up {}: {}", file.string(), sqlite3_errmsg(_database.get())));
    }
}

void SqliteStoreBackend::lock(const std::filesystem::path& folder) {
    std::error_code showsWhenOpening;
    std::filesystem::create_directories(folder, showsWhenOpening);
    // "e" keeps the lock from passing to a browser that the game opens.
    _lock.reset(std::fopen((folder / LOCK_NAME).c_str(), "ae"));
    if (!_lock) {
        throw StorageError(fmt::format("cannot write to {}: {}", folder.string(), std::strerror(errno)));
    }
    if (flock(fileno(_lock.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw DataFolderInUse(fmt::format("another game is already running on the data folder {}", folder.string()));
    }
}

int SqliteStoreBackend::open(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    int status = sqlite3_open(file.c_str(), &database);
    _database.reset(database);
    if (status == SQLITE_OK) {
        sqlite3_busy_timeout(database, BUSY_WAIT_MS);
        status = checkIntegrity(database);
    }
    if (status == SQLITE_OK) {
        status = checkSchema(database);
    }
    // Nothing has written to the file up to here, so a damaged one is moved aside as it was found.
    for (const char* statement : {MODES, CREATE_TABLE}) {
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
    sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    _database.reset();

    std::string target;
    std::error_code error;
    for (int number = 1; target.empty() || std::filesystem::exists(target, error); ++number) {
        target = fmt::format("{}.damaged-{}", file.string(), number);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::rename(file.string() + suffix, target + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            throw StorageError(fmt::format("cannot move the damaged {} aside: {}", file.string(), error.message()));
        }
    }
    _damagedFile = target;
}

}
