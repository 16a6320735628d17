#include "platform/storage/Storage.h"

#include "platform/core/LaunchOptions.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"
#include "platform/storage/SqliteStoreBackend.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace quarrow::inline platform {
namespace {

/// How often the script thread looks whether what waits for the disk is durable, while something waits.
constexpr double WATCH_MS = 10;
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

void Storage::afterDurable(const Callback<>& done) {
    const std::uint64_t mark = _disk->askDurable();
    if (_waiting.empty() && _disk->isDurable(mark)) {
        done();
        return;
    }
    _waiting.push_back({mark, done.retained()});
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
}

}
