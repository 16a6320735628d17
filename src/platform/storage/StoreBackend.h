#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace quarrow::inline platform {

/// The stores cannot be opened or read.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Another running game has the data folder.
class DataFolderInUse : public StorageError {
public:
    using StorageError::StorageError;
};

/// The disk refused a read or a write, which it may take on another try.
class DiskFault : public StorageError {
public:
    using StorageError::StorageError;
};

/// The disk had no room for what the opening of the saved game writes: another try may succeed once there is.
class NoRoom : public DiskFault {
public:
    using DiskFault::DiskFault;
};

/// Why a write failed.
struct WriteFailure {
    /// The disk, or the share of it that the process may take, is full.
    bool noSpace = false;
    std::string reason = "the store cannot be written";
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
    void setFull(bool full) { _refusal = full ? std::optional(WriteFailure{true, "the disk is full"}) : std::nullopt; }
    /// From now on every write fails, for that reason.
    void refuseWrites(std::string reason) { _refusal = WriteFailure{false, std::move(reason)}; }
    /// The number of writes that succeeded.
    int writeCount() const { return _writeCount; }
    WriteFailure lastFailure() const override { return _refusal.value_or(WriteFailure{}); }

private:
    std::map<StoreKey, std::string> _texts;
    std::optional<WriteFailure> _refusal;
    int _writeCount = 0;
};

}
