#include "platform/storage/Storage.h"

#include "platform/core/Clock.h"
#include "platform/core/LaunchOptions.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/SqliteStoreBackend.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace quarrow::inline platform {
namespace {

/// How often the script thread looks whether what waits for the disk is durable, while something waits.
constexpr double WATCH_MS = 10;
/// What has waited so long for the disk is told of: the player's purchases and saves wait for a disk that fails, or
/// for another program that holds the file.
constexpr double STALL_MS = 4000;
/// How long the end of the game waits for that at most: the disk of a busy machine, not one that has failed.
constexpr auto LONGEST_SETTLING = std::chrono::seconds(10);
constexpr auto SETTLING_STEP = std::chrono::milliseconds(5);

}

Storage& Storage::instance() {
    return Runtime::get<Storage>();
}

Storage::Storage() {
    const std::filesystem::path& folder = LaunchOptions::current().dataDir;
    const auto memory = std::make_shared<MemoryStoreBackend>();
    _backend = memory;
    try {
        if (folder.empty()) {
            throw StorageError("no data folder was given");
        }
        openFolder(folder);
    } catch (const DataFolderInUse&) {
        throw;
    } catch (const StorageError& error) {
        // The stores are kept in memory, and every flush fails, which the storage popup tells the player of.
        Log::warning(fmt::format("Nothing will be saved: {}", error.what()));
        memory->setFull(true);
        if (!folder.empty()) {
            openSavedGame(folder);
        }
    }
    _disk = _backend;
}

Storage::~Storage() {
    disposeAndReset(_watch);
}

bool Storage::write(const StoreKey& key, const std::string& text) {
    const bool written = _backend->write(key, text);
    watchForStall();
    return written;
}

void Storage::afterDurable(const Callback<>& done) {
    const std::uint64_t mark = _disk->askDurable();
    if (_waiting.empty() && _disk->isDurable(mark)) {
        done();
        return;
    }
    _waiting.push_back({mark, done.retained(), Clock::instance().elapsedMs()});
    if (!_watch) {
        _watch = MainLoop::instance().every(WATCH_MS, {Runtime::owner(), [this] { runDurable(); }});
    }
}

void Storage::hurry() {
    _disk->askDurable();
}

void Storage::runDurable() {
    while (!_waiting.empty() && _disk->isDurable(_waiting.front().mark)) {
        const Callback<> done = std::move(_waiting.front().done);
        _waiting.erase(_waiting.begin());
        done();
    }
    if (_waiting.empty()) {
        disposeAndReset(_watch);
    }
    watchForStall();
}

void Storage::watchForStall() {
    const bool waitedLong = !_waiting.empty() && Clock::instance().elapsedMs() - _waiting.front().sinceMs >= STALL_MS;
    const bool stalled = waitedLong || _disk->syncsFailing();
    if (stalled && !_stalled) {
        Log::debug("The saves wait for the disk");
        savesStalled.emit();
    }
    _stalled = stalled;
}

void Storage::settle() {
    const auto deadline = std::chrono::steady_clock::now() + LONGEST_SETTLING;
    for (runDurable(); !_waiting.empty() && std::chrono::steady_clock::now() < deadline; runDurable()) {
        std::this_thread::sleep_for(SETTLING_STEP);
    }
    if (!_waiting.empty()) {
        Log::warning("The game ends before its last saves could be made durable");
    }
}

// The player still sees what an earlier game saved in a folder that can no longer be written to.
void Storage::openSavedGame(const std::filesystem::path& folder) {
    try {
        _backend = std::make_shared<SqliteStoreBackend>(folder, SqliteStoreBackend::ReadOnly{});
    } catch (const StorageError& error) {
        Log::debug(fmt::format("No saved game to show: {}", error.what()));
    }
}

void Storage::openFolder(const std::filesystem::path& folder) {
    const auto database = std::make_shared<SqliteStoreBackend>(folder);
    _backend = database;
    _damagedFile = database->damagedFile();
    if (_damagedFile) {
        Log::warning(fmt::format("The saved game was damaged; it has been kept as {}", _damagedFile->string()));
    }
    for (const std::filesystem::path& aside : database->keptAside()) {
        _keptAside.push_back(aside.string());
    }
    for (const std::filesystem::path& aside : database->journalsAside()) {
        _journalsAside.push_back(aside.string());
    }
    checkRecords(*database, std::filesystem::absolute(folder / SqliteStoreBackend::FILE_NAME));
}

// Before the window opens, so that the player hears of a damaged record as of a damaged file.
void Storage::checkRecords(SqliteStoreBackend& database, const std::filesystem::path& file) {
    for (const StoreKey& key : database.keys()) {
        if (LocalStore::isSetAside(key)) {
            continue;
        }
        if (const auto aside = LocalStore::setAsideIfDamaged(database, key)) {
            _keptAside.push_back(fmt::format("{} ({})", file.string(), aside->name));
        }
    }
}

}
