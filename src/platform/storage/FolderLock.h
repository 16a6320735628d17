#pragma once

#include <dirent.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

namespace quarrow::inline platform {

/// Keeps a second game out of a data folder for as long as it lives: a lock file in the folder, and a lock on the
/// folder itself, which a deleted lock file leaves in place.
class FolderLock {
public:
    static constexpr const char* FILE_NAME = "lock";

    /// Makes the folder as needed, for its user alone. Throws DataFolderInUse when another game has it, and
    /// StorageError, naming the folder or the lock and the cause, when no lock can be had.
    explicit FolderLock(const std::filesystem::path& folder);

    /// Where what was no file in the place of the lock (a link, a FIFO, a folder) went.
    const std::optional<std::filesystem::path>& setAside() const { return _setAside; }

private:
    struct Close {
        void operator()(std::FILE* file) const;
        void operator()(DIR* folder) const;
    };

    void holdFolder(const std::filesystem::path& folder);

    std::unique_ptr<std::FILE, Close> _lock;
    std::unique_ptr<DIR, Close> _folderLock;
    std::optional<std::filesystem::path> _setAside;
};

}
