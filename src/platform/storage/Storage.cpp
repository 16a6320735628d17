#include "platform/storage/Storage.h"

#include "platform/core/Clock.h"
#include "platform/core/LaunchOptions.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/SqliteStoreBackend.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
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
/// A game on a virtual clock looks whether the disk has kept up this often, as each turn of it waits meanwhile.
constexpr auto KEEPING_UP_STEP = std::chrono::milliseconds(1);
/// The end gives the disk one more try to make the saves durable, for so long at most, unless they already are.
constexpr auto LAST_SYNC = std::chrono::milliseconds(1500);
/// A disk that refuses a write while the saved game is opened is tried so many times, so far apart, before the game
/// gives up on its folder.
constexpr int OPENING_TRIES = 3;
constexpr auto OPENING_PAUSE = std::chrono::milliseconds(100);

template <typename T>
void addOnce(std::vector<T>& list, T value) {
    if (std::ranges::find(list, value) == list.end()) {
        list.push_back(std::move(value));
    }
}

}

/// Hands everything to the backend of the moment, which the saved game replaces once it can be opened, behind whatever
/// was interposed in front of it.
class Storage::Place final : public StoreBackend {
public:
    explicit Place(std::shared_ptr<StoreBackend> inner) : inner(std::move(inner)) {}

    std::optional<std::string> read(const StoreKey& key) override { return inner->read(key); }
    bool write(const StoreKey& key, const std::string& text) override { return inner->write(key, text); }
    std::uint64_t askDurable() override { return inner->askDurable(); }
    bool isDurable(std::uint64_t mark) override { return inner->isDurable(mark); }
    bool syncsFailing() override { return inner->syncsFailing(); }
    WriteFailure lastFailure() const override { return inner->lastFailure(); }
    std::optional<std::string> syncRefusal() const override { return inner->syncRefusal(); }

    std::shared_ptr<StoreBackend> inner;
};

Storage& Storage::instance() {
    return Runtime::get<Storage>();
}

Storage::Storage(std::shared_ptr<StoreBackend> backend)
    : _backend(std::make_shared<Place>(std::move(backend))), _disk(std::static_pointer_cast<Place>(_backend)) {}

Storage::Storage() : Storage(std::make_shared<MemoryStoreBackend>()) {
    const std::filesystem::path& folder = LaunchOptions::current().dataDir;
    try {
        if (folder.empty()) {
            throw StorageError("no data folder was given");
        }
        // Before the folder is made, whose path may be longer than the system takes.
        SqliteStoreBackend::checkLength(folder);
        _lock = std::make_shared<FolderLock>(folder);
        if (const auto& aside = _lock->setAside()) {
            addOnce(_journalsAside, aside->string());
        }
        _disk->inner = openFolderTrying(folder);
    } catch (const DataFolderInUse&) {
        throw;
    } catch (const StorageError& error) {
        cannotOpen(folder, error);
    }
}

// The stores are kept in memory, or read from what the folder holds, and every flush fails. The player is told once,
// at the start. A run that waits for room keeps the folder locked meanwhile, so that no other game takes it.
void Storage::cannotOpen(const std::filesystem::path& folder, const StorageError& error) {
    SavingObstacle obstacle{folder,      error.what(), dynamic_cast<const NoRoom*>(&error) != nullptr,
                            error.cause, error.place,  error.excess};
    // The file size limit stays what it is for the whole run.
    obstacle.noSpace = obstacle.noSpace && obstacle.cause == StorageCause::NoRoom;
    const auto memory = std::make_shared<MemoryStoreBackend>();
    memory->refuseWrites(
        {obstacle.noSpace, fmt::format("nothing is saved in this run ({})", error.what()), obstacle.cause});
    _disk->inner = memory;
    const bool shownWhole = folder.empty() || openSavedGame(folder);
    // What was read of a saved game that could not be read whole is never written over it.
    if (obstacle.noSpace && !shownWhole) {
        obstacle.noSpace = false;
        obstacle.progressHidden = true;
        Log::warning(fmt::format("Nothing will be saved: the last progress cannot be read until the disk has room ({})",
                                 error.what()));
    } else if (!shownWhole) {
        // A folder that cannot be written to, and no temporary folder to read the log through.
        obstacle.progressHidden = true;
        Log::warning(fmt::format("Nothing will be saved, and the last progress cannot be read: {}", error.what()));
    } else {
        Log::warning(fmt::format(
            "{}: {}", obstacle.noSpace ? "Nothing can be saved until the disk has room" : "Nothing will be saved",
            error.what()));
    }
    _cannotSave = obstacle;
}

Storage::~Storage() {
    disposeAndReset(_watch);
}

bool Storage::write(const StoreKey& key, const std::string& text) {
    openOnceThereIsRoom();
    const bool written = _backend->write(key, text);
    if (written) {
        _unwritten.erase(key);
        _toldFailures.erase(key);
        writeAgain();
    } else if (holds(key, text)) {
        _unwritten.erase(key);
    } else {
        _unwritten.insert_or_assign(key, text);
    }
    // A run that saves nothing said so once, at its start; a store that fails again for the same reason was told of.
    if (!written && !_cannotSave) {
        const std::string reason = lastFailure().reason;
        if (const auto [told, fresh] = _toldFailures.try_emplace(key, reason); fresh || told->second != reason) {
            told->second = reason;
            Log::warning(fmt::format("A save failed: the store \"{}\" was not written: {}", key.name, reason));
        }
    }
    watchForStall();
    return written;
}

bool Storage::holds(const StoreKey& key, const std::string& text) {
    try {
        return _disk->read(key) == text;
    } catch (const StorageError&) {
        return false;
    }
}

void Storage::writeAgain() {
    openOnceThereIsRoom();
    for (auto pending = _unwritten.begin(); pending != _unwritten.end();) {
        if (_backend->write(pending->first, pending->second)) {
            Log::debug(fmt::format("The store \"{}\", whose last write had failed, is written", pending->first.name));
            _toldFailures.erase(pending->first);
            pending = _unwritten.erase(pending);
        } else {
            ++pending;
        }
    }
}

// The first try that finds room opens the saved game as the start would have, in place of what stood in for it.
void Storage::openOnceThereIsRoom() {
    if (!_cannotSave || !_cannotSave->noSpace || _letGo) {
        return;
    }
    try {
        // A disk with no file left to make may have kept the lock from being made.
        if (!_lock) {
            _lock = std::make_shared<FolderLock>(_cannotSave->folder);
        }
        _disk->inner = openFolder(_cannotSave->folder);
        Log::debug("The disk has room again: the game saves from now on");
        _cannotSave.reset();
    } catch (const StorageError& error) {
        Log::debug(fmt::format("The saved game still cannot be opened: {}", error.what()));
    }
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

void Storage::keepUpWithTheDisk() {
    if (_waiting.empty() || _waiting.back().keptUpWith) {
        return;
    }
    const std::uint64_t mark = _waiting.back().mark;
    const auto deadline = std::chrono::steady_clock::now() + LONGEST_SETTLING;
    while (!_disk->isDurable(mark) && !_disk->syncsFailing() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(KEEPING_UP_STEP);
    }
    for (Waiting& waiting : _waiting) {
        waiting.keptUpWith = true;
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

bool Storage::settle() {
    const auto deadline = std::chrono::steady_clock::now() + LONGEST_SETTLING;
    for (runDurable(); !_waiting.empty() && std::chrono::steady_clock::now() < deadline; runDurable()) {
        std::this_thread::sleep_for(SETTLING_STEP);
    }
    if (!_waiting.empty()) {
        Log::warning("The game ends before its last saves could be made durable");
    }
    const std::optional<std::string> refused = durabilityRefused();
    writeAgain();
    // One line tells the end: what was lost names the stores, else what a power cut could still take.
    if (_unwritten.empty() && refused) {
        Log::error(fmt::format("The game ends with its last saves not kept: the disk refused to make them durable ({})",
                               *refused));
    }
    if (_unwritten.empty()) {
        return !refused;
    }
    std::string names;
    for (const auto& [key, text] : _unwritten) {
        names += fmt::format("{}\"{}\"", names.empty() ? "" : ", ", key.name);
    }
    Log::error(fmt::format("The game ends with its last saves lost: {} could not be written ({})", names,
                           lastFailure().reason));
    return false;
}

// What the system holds and the disk refused to keep outlives the game, but not a power cut: that is told as a loss
// is, rather than left to the last checkpoints, whose failure nobody would hear of. A save made just before the end
// may not have been tried yet: the end tries it, and hears the disk's answer.
std::optional<std::string> Storage::durabilityRefused() {
    const std::uint64_t mark = _disk->askDurable();
    const auto deadline = std::chrono::steady_clock::now() + LAST_SYNC;
    while (!_disk->isDurable(mark) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(SETTLING_STEP);
    }
    return _disk->isDurable(mark) ? std::nullopt : _disk->syncRefusal();
}

void Storage::letGo() {
    const auto memory = std::make_shared<MemoryStoreBackend>();
    memory->refuseWrites({false, "the game has ended"});
    _disk->inner = memory;
    _lock.reset();
    _letGo = true;
}

// A run that saves nothing fails for the cause that it found at the start, not for what stands in for the saved game.
// Else the front is asked, as a backend put in front may refuse a write that the disk never saw.
WriteFailure Storage::lastFailure() const {
    return _cannotSave ? WriteFailure{_cannotSave->noSpace, _cannotSave->reason, _cannotSave->cause}
                       : _backend->lastFailure();
}

std::optional<std::string> Storage::syncRefusal() const {
    return _disk->syncRefusal();
}

// The player still sees what an earlier game saved in a folder that can no longer be written to.
bool Storage::openSavedGame(const std::filesystem::path& folder) {
    try {
        const auto saved = std::make_shared<SqliteStoreBackend>(folder, SqliteStoreBackend::ReadOnly{});
        _disk->inner = saved;
        return saved->readWhole();
    } catch (const StorageError& error) {
        Log::debug(fmt::format("No saved game to show: {}", error.what()));
    }
    // A file that holds nothing, such as one that a full disk kept from being set up, holds no progress either.
    std::error_code absent;
    const std::filesystem::path file = folder / SqliteStoreBackend::FILE_NAME;
    return std::ranges::all_of(std::array{file, std::filesystem::path(file.string() + "-wal")}, [&](const auto& path) {
        return !std::filesystem::exists(path, absent) || std::filesystem::file_size(path, absent) == 0;
    });
}

// What a try set aside stays aside, and is told of whichever try succeeds.
std::shared_ptr<StoreBackend> Storage::openFolderTrying(const std::filesystem::path& folder) {
    for (int tries = 1;; ++tries) {
        try {
            return openFolder(folder);
        } catch (const DiskFault& fault) {
            if (tries == OPENING_TRIES || dynamic_cast<const NoRoom*>(&fault)) {
                throw;
            }
            Log::debug(fmt::format("The saved game is opened again: {}", fault.what()));
            std::this_thread::sleep_for(OPENING_PAUSE);
        }
    }
}

std::shared_ptr<StoreBackend> Storage::openFolder(const std::filesystem::path& folder) {
    const auto database = std::make_shared<SqliteStoreBackend>(folder, _lock);
    if (const auto& damaged = database->damagedFile()) {
        _damagedFile = damaged;
        Log::warning(fmt::format("The saved game was damaged; it has been kept as {}", damaged->string()));
    }
    for (const std::filesystem::path& aside : database->keptAside()) {
        addOnce(_keptAside, aside.string());
    }
    for (const std::filesystem::path& aside : database->journalsAside()) {
        addOnce(_journalsAside, aside.string());
    }
    for (const std::filesystem::path& aside : database->savesAside()) {
        addOnce(_savesAside, aside.string());
    }
    checkRecords(*database, std::filesystem::absolute(folder / SqliteStoreBackend::FILE_NAME));
    return database;
}

// Before the window opens, so that the player hears of a damaged record as of a damaged file.
void Storage::checkRecords(SqliteStoreBackend& database, const std::filesystem::path& file) {
    for (const StoreKey& key : database.keys()) {
        if (LocalStore::isSetAside(key)) {
            continue;
        }
        if (const auto aside = LocalStore::setAsideIfDamaged(database, key)) {
            addOnce(_keptAside, fmt::format("{} ({})", file.string(), aside->name));
        }
    }
}

}
