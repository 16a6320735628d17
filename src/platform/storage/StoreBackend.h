#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace quarrow::inline platform {

/// The kind of obstacle that keeps the game from saving, which the player is told in a few words.
enum class StorageCause {
    /// None of the kinds below, or not known.
    Other,
    /// The disk holds no more.
    NoRoom,
    /// The files would pass the process's file size limit.
    FileSizeLimit,
    /// The game may not write there (a folder or file of another user's, read-only or immutable).
    NoRight,
    /// Part of the path is a file, not a folder.
    NotAFolder,
    /// The path is too long for the saved game.
    PathTooLong,
    /// No lock can be had there, as on some network folders.
    NoLock,
    /// The disk answered with an error.
    DiskError,
};

/// The kind of an error of the system met while saving.
StorageCause causeOfError(int error);

/// The stores cannot be opened or read.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& what, StorageCause cause = StorageCause::Other, std::string place = {},
                          std::size_t excess = 0)
        : std::runtime_error(what), cause(cause), place(std::move(place)), excess(excess) {}

    StorageCause cause;
    /// The file that cannot be used, where it is not the data folder itself.
    std::string place;
    /// By how many characters a path is too long.
    std::size_t excess;
};

/// Another running game has the data folder.
class DataFolderInUse : public StorageError {
public:
    explicit DataFolderInUse(const std::string& what) : StorageError(what) {}
};

/// The disk refused a read or a write, which it may take on another try.
class DiskFault : public StorageError {
public:
    explicit DiskFault(const std::string& what, StorageCause cause = StorageCause::DiskError)
        : StorageError(what, cause) {}
};

/// The disk had no room for what the opening of the saved game writes (or the file size limit was reached): another
/// try may succeed once there is.
class NoRoom : public DiskFault {
public:
    explicit NoRoom(const std::string& what, StorageCause cause = StorageCause::NoRoom) : DiskFault(what, cause) {}
};

/// Why a write failed.
struct WriteFailure {
    /// The disk, or the share of it that the process may take, is full.
    bool noSpace = false;
    std::string reason = "the store cannot be written";
    StorageCause cause = StorageCause::Other;
};

/// Names one local store. The empty path is the application's default location.
struct StoreKey {
    std::string name;
    std::string path;

    auto operator<=>(const StoreKey&) const = default;
};

/// Where the texts of the local stores are kept.
class StoreBackend {
public:
    virtual ~StoreBackend() = default;

    /// Nothing for a store that was never written. Throws StorageError when it cannot tell.
    virtual std::optional<std::string> read(const StoreKey& key) = 0;
    /// Replaces the text whole or not at all, and says which. A text written outlasts a kill of the process at once,
    /// and a power cut once it is durable.
    virtual bool write(const StoreKey& key, const std::string& text) = 0;

    /// A mark of every write that has succeeded so far, which the backend starts making durable at once.
    virtual std::uint64_t askDurable() { return 0; }
    /// Whether the writes of the mark outlast a power cut; never blocks. A backend that syncs each write, or keeps
    /// nothing on disk, has nothing more to do.
    virtual bool isDurable(std::uint64_t /*mark*/) { return true; }
    /// Whether making the writes durable has failed a few times in a row, so that nothing written since is durable.
    virtual bool syncsFailing() { return false; }
    /// Why the last write that failed failed. A backend put in front of another asks the one behind it of what it
    /// did not refuse itself.
    virtual WriteFailure lastFailure() const { return {}; }
    /// Why the disk refused the last try to make the writes durable, while it did.
    virtual std::optional<std::string> syncRefusal() const { return std::nullopt; }
};

/// Keeps the stores for as long as it lives itself.
class MemoryStoreBackend : public StoreBackend {
public:
    std::optional<std::string> read(const StoreKey& key) override;
    bool write(const StoreKey& key, const std::string& text) override;

    /// While full, every write fails as on a full disk.
    void setFull(bool full) {
        _refusal = full ? std::optional(WriteFailure{true, "the disk is full", StorageCause::NoRoom}) : std::nullopt;
    }
    /// From now on every write fails, for that reason.
    void refuseWrites(WriteFailure failure) { _refusal = std::move(failure); }
    /// The number of writes that succeeded.
    int writeCount() const { return _writeCount; }
    WriteFailure lastFailure() const override { return _refusal.value_or(WriteFailure{}); }

private:
    std::map<StoreKey, std::string> _texts;
    std::optional<WriteFailure> _refusal;
    int _writeCount = 0;
};

}
