#include "platform/storage/Checkpointer.h"

#include "platform/storage/StoreBackend.h"
#include "platform/storage/SystemCalls.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstring>

namespace quarrow::inline platform {
namespace {

using namespace std::chrono_literals;

/// The longest that a commit waits to become durable, unless it is asked for.
constexpr auto PERIOD = 1000ms;
/// A checkpoint that a reader cut short is tried again this soon; one that fails again (a full disk, a folder turned
/// read-only) this late.
constexpr auto SOON = 20ms;
constexpr auto LATER = 1000ms;
/// At the end, a failing checkpoint is given up after so many tries.
constexpr int LAST_TRIES = 3;
constexpr int BUSY_WAIT_MS = 250;

/// A full sync of the log before it is copied, and of the file after.
constexpr const char* SET_UP = "PRAGMA synchronous = FULL; SELECT count(*) FROM sqlite_master";

}

void Checkpointer::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

int syncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return errno;
    }
    const int error = ::fsync(descriptor) == 0 ? 0 : errno;
    ::close(descriptor);
    // A folder that takes no sync (as on some file systems) holds its entries as well as it can.
    return error == EINVAL ? 0 : error;
}

// SQLite opens for reading alone a file, or a log, that it could not open for writing, whatever the cause (too many
// open files, for one): a checkpointer that cannot write all of them would fail at every checkpoint, and is none.
Checkpointer::Checkpointer(const std::filesystem::path& file) : _folder(file.parent_path()) {
    SystemCalls::watch();
    SystemCalls::forget();
    sqlite3* database = nullptr;
    int status = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    _database.reset(database);
    if (status == SQLITE_OK) {
        sqlite3_busy_timeout(database, BUSY_WAIT_MS);
        status = sqlite3_exec(database, SET_UP, nullptr, nullptr, nullptr);
    }
    if (status == SQLITE_OK && (sqlite3_db_readonly(database, "main") != 0 || SystemCalls::firstFailure() != 0)) {
        status = SQLITE_READONLY;
    }
    if (status != SQLITE_OK) {
        const int error = SystemCalls::firstFailure();
        throw StorageError(fmt::format("cannot open {} to sync it: {}", file.string(),
                                       error != 0 ? std::strerror(error) : sqlite3_errstr(status)),
                           causeOfError(error));
    }
    _thread = std::thread([this] { run(); });
}

Checkpointer::~Checkpointer() {
    {
        const std::lock_guard lock(_mutex);
        _ending = true;
    }
    _wake.notify_one();
    _thread.join();
}

std::uint64_t Checkpointer::ask() {
    const std::uint64_t mark = _committed.load(std::memory_order_acquire);
    {
        const std::lock_guard lock(_mutex);
        _asked = true;
    }
    _wake.notify_one();
    return mark;
}

void Checkpointer::run() {
    std::unique_lock lock(_mutex);
    int failures = 0;
    for (;;) {
        const std::uint64_t target = _committed.load(std::memory_order_acquire);
        const bool behind = target > _durable.load(std::memory_order_relaxed);
        auto pause = PERIOD;
        if (behind) {
            lock.unlock();
            const bool synced = checkpoint();
            lock.lock();
            failures = synced ? 0 : failures + 1;
            _failures.store(failures, std::memory_order_release);
            if (synced) {
                _durable.store(target, std::memory_order_release);
                continue;
            }
            pause = failures == 1 ? SOON : LATER;
        }
        if (_ending && (!behind || failures >= LAST_TRIES)) {
            return;
        }
        _wake.wait_for(lock, pause, [this] { return _ending || _asked; });
        _asked = false;
    }
}

bool Checkpointer::checkpoint() {
    // The folder's entries first, so that a file just made there outlasts a power cut: until the disk takes that sync,
    // nothing is durable, and it is refused as a checkpoint is.
    if (!_folderSynced) {
        if (const int error = syncFolder(_folder)) {
            _refusalError.store(error, std::memory_order_release);
            _refusal.store(SQLITE_IOERR_DIR_FSYNC, std::memory_order_release);
            return false;
        }
        _folderSynced = true;
    }
    int logged = -1;
    int copied = -1;
    SystemCalls::forget();
    int status = sqlite3_wal_checkpoint_v2(_database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
    // A reader of the file keeps the checkpoint from copying what was committed after its read began, and SQLite then
    // syncs nothing: the log, which holds it all and which the next opening reads, is synced here, with the file.
    const bool cutShort = (status == SQLITE_OK && logged >= 0 && copied < logged) || (status & 0xff) == SQLITE_BUSY;
    if (cutShort) {
        status = syncLog();
    }
    const bool synced = status == SQLITE_OK && logged >= 0;
    // A refusal holds until a checkpoint succeeds.
    if (synced) {
        _refusal.store(0, std::memory_order_release);
        _refusalError.store(0, std::memory_order_release);
    } else {
        const int error = SystemCalls::firstFailure();
        _refusalError.store(error != 0 ? error : sqlite3_system_errno(_database.get()), std::memory_order_release);
        _refusal.store(status, std::memory_order_release);
    }
    return synced;
}

int Checkpointer::syncLog() {
    for (const int pointer : {SQLITE_FCNTL_JOURNAL_POINTER, SQLITE_FCNTL_FILE_POINTER}) {
        sqlite3_file* file = nullptr;
        const int found = sqlite3_file_control(_database.get(), "main", pointer, &file);
        if (found != SQLITE_OK || file == nullptr || file->pMethods == nullptr) {
            return found != SQLITE_OK ? found : SQLITE_CANTOPEN;
        }
        if (const int status = file->pMethods->xSync(file, SQLITE_SYNC_FULL); status != SQLITE_OK) {
            return status;
        }
    }
    return SQLITE_OK;
}

}
