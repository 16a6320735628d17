#pragma once

#include "platform/storage/StoreBackend.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace quarrow::inline platform {

/// Decides where the local stores are kept: in the data folder of the launch options, or in memory when there is none.
class Storage {
public:
    /// The first call opens and locks the data folder. It throws DataFolderInUse when another game has it. A folder
    /// that cannot be used for any other reason gives stores whose every flush fails: those that it holds, when it
    /// can still be read, else empty ones.
    static Storage& instance();

    Storage();
    /// For tests: `Runtime::emplace<Storage>(backend)`.
    explicit Storage(std::shared_ptr<StoreBackend> backend) : _backend(std::move(backend)) {}

    StoreBackend& backend() { return *_backend; }
    /// Puts a backend in front of the current one, such as one that watches every write.
    void interpose(const std::function<std::shared_ptr<StoreBackend>(std::shared_ptr<StoreBackend>)>& wrap) {
        _backend = wrap(std::move(_backend));
    }

    /// Where the saved game went, if it was found damaged at this launch.
    const std::optional<std::filesystem::path>& damagedFile() const { return _damagedFile; }

private:
    void openFolder(const std::filesystem::path& folder);
    void openSavedGame(const std::filesystem::path& folder);

    std::shared_ptr<StoreBackend> _backend;
    std::optional<std::filesystem::path> _damagedFile;
};

}
