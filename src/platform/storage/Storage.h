#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Signal.h"
#include "platform/core/Timer.h"
#include "platform/storage/StoreBackend.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

namespace quarrow::inline platform {

class FolderLock;
class SqliteStoreBackend;

/// Why this run cannot save, told once at its start.
struct SavingObstacle {
    std::filesystem::path folder;
    /// The system's or the saved game's reason.
    std::string reason;
    /// The disk is full: the game saves again once there is room.
    bool noSpace = false;
    StorageCause cause = StorageCause::Other;
    /// The file that cannot be used, where it is not the folder itself (the saved game, the lock).
    std::string place;
    /// By how many characters the path is too long.
    std::size_t excess = 0;
    /// The saved game could be read only in part (its log could not be read, for want of room or of a folder that can
    /// be written to): what was saved last cannot be shown, and nothing is saved in this run, so as not to write over
    /// it.
    bool progressHidden = false;
};

/// Decides where the local stores are kept: in the data folder of the launch options, or in memory, where nothing can
/// be saved, when there is none.
class Storage {
public:
    /// The first call opens and locks the data folder, which stays locked until the end, whatever the disk does. It
    /// throws DataFolderInUse when another game has it. No folder, or one that cannot be used for any other reason,
    /// gives stores whose every flush fails: those that it holds, when it can still be read, else empty ones.
    static Storage& instance();

    Storage();
    /// For tests, such as stores in memory that keep what is flushed: `Runtime::emplace<Storage>(backend)`.
    explicit Storage(std::shared_ptr<StoreBackend> backend);
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;
    /// All that was written is durable once it is gone, unless the disk or a reader of the file kept the last
    /// checkpoints from succeeding (see Checkpointer).
    ~Storage();

    StoreBackend& backend() { return *_backend; }
    /// Writes a store's text, as the backend does, and watches whether the saves still become durable. Each store whose
    /// last write failed is written again with its text as soon as a write succeeds, and at the end. A run that could
    /// not open its saved game for want of room opens it at the first write that finds room.
    bool write(const StoreKey& key, const std::string& text);
    /// Puts a backend in front of the current one, such as one that watches every write.
    void interpose(const std::function<std::shared_ptr<StoreBackend>(std::shared_ptr<StoreBackend>)>& wrap) {
        _backend = wrap(std::move(_backend));
    }

    /// Runs `done` on the script thread once every write that has succeeded so far outlasts a power cut, in the order
    /// asked: at once when they already do, else in a later turn of the loop. For what a store must not be told
    /// before, such as that a purchase is credited.
    void afterDurable(const Callback<>& done);
    /// Has the disk start making every write so far durable at once, without waiting for it.
    void hurry();
    /// At the end of the game: waits for what afterDurable holds, and runs it. False, said in an error, when the last
    /// write of a store failed, so that what it held is lost, or when the disk refuses to make the saves durable.
    bool settle();
    /// For a game on a virtual clock, whose time would otherwise run ahead of the disk's: waits on the wall clock, at
    /// most as long as the end of the game does and once for each write, until what afterDurable holds is durable or
    /// the disk fails to make it so. What waits for the disk then comes in the same turn of the game whatever the
    /// disk's speed, as it would on a disk that keeps up with the game.
    void keepUpWithTheDisk();
    /// Why the last write that failed failed.
    WriteFailure lastFailure() const;
    /// Why the disk refuses to make the saves durable, while it does.
    std::optional<std::string> syncRefusal() const;
    /// For a game that ends before it starts: lets go of the files of the saved game and of the folder's lock. What is
    /// written from now on is refused.
    void letGo();
    /// Why nothing that is done now will be saved, while that holds.
    const std::optional<SavingObstacle>& cannotSave() const { return _cannotSave; }

    /// Where the saved game went, if it was found damaged at this launch.
    const std::optional<std::filesystem::path>& damagedFile() const { return _damagedFile; }
    /// Where each damaged part of the saved game that this launch found went: the file, or a record in it (the file
    /// and the record's name).
    const std::vector<std::string>& keptAside() const { return _keptAside; }
    /// Where a journal that something else had left beside the saved game went, which left the saved game intact.
    const std::vector<std::string>& journalsAside() const { return _journalsAside; }
    /// Where what stood in the place of the saved game and was no file went: there was no saved game to read.
    const std::vector<std::string>& savesAside() const { return _savesAside; }

    /// Emitted once when the saves stop becoming durable: what afterDurable holds has waited for a few seconds, or
    /// the disk has failed to make the writes durable a few times in a row. Once they are durable again, it can be
    /// emitted again.
    Signal<> savesStalled;

private:
    /// Opens the folder, trying again where the disk refused a write.
    std::shared_ptr<StoreBackend> openFolderTrying(const std::filesystem::path& folder);
    std::shared_ptr<StoreBackend> openFolder(const std::filesystem::path& folder);
    /// Once there is room, opens the saved game that the start could not.
    void openOnceThereIsRoom();
    /// Writes again the stores whose last write failed.
    void writeAgain();
    /// Whether the store already holds the text, so that a failed write of it loses nothing.
    bool holds(const StoreKey& key, const std::string& text);
    /// Stands in for a saved game that cannot be opened for writing.
    void cannotOpen(const std::filesystem::path& folder, const StorageError& error);
    /// Whether the saved game could be read whole, or there was none.
    bool openSavedGame(const std::filesystem::path& folder);
    /// Sets aside the records of the file that are damaged.
    void checkRecords(SqliteStoreBackend& database, const std::filesystem::path& file);
    /// At the end, gives a disk that refused to make the saves durable one more try: why it refuses again, if it does.
    std::optional<std::string> durabilityRefused();
    /// Runs what has become durable, in order.
    void runDurable();
    void watchForStall();

    struct Waiting {
        std::uint64_t mark;
        Callback<> done;
        /// By the process clock.
        double sinceMs = 0;
        /// keepUpWithTheDisk() has waited for it.
        bool keptUpWith = false;
    };

    class Place;

    /// Held from the start to the end of the run.
    std::shared_ptr<FolderLock> _lock;
    std::shared_ptr<StoreBackend> _backend;
    /// The backend that keeps the texts, without those interposed in front of it: the saved game, or what stands in for
    /// it until it can be opened.
    std::shared_ptr<Place> _disk;
    std::vector<Waiting> _waiting;
    Ref<Timer> _watch;
    std::optional<std::filesystem::path> _damagedFile;
    std::vector<std::string> _keptAside;
    std::vector<std::string> _journalsAside;
    std::vector<std::string> _savesAside;
    /// The stores whose last write failed, with the text that was lost.
    std::map<StoreKey, std::string> _unwritten;
    /// The stores whose failure was told, with its reason: told again only once they are written, or the reason
    /// changes.
    std::map<StoreKey, std::string> _toldFailures;
    bool _stalled = false;
    /// The game has let go of its folder, which it never takes again.
    bool _letGo = false;
    /// No folder could be used, which was told at the start.
    std::optional<SavingObstacle> _cannotSave;
};

}
