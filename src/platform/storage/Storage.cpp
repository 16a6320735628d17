#include "platform/storage/Storage.h"

#include "platform/core/LaunchOptions.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/storage/SqliteStoreBackend.h"

#include <fmt/format.h>

namespace quarrow::inline platform {

Storage& Storage::instance() {
    return Runtime::get<Storage>();
}

Storage::Storage() {
    const std::filesystem::path& folder = LaunchOptions::current().dataDir;
    const auto memory = std::make_shared<MemoryStoreBackend>();
    _backend = memory;
    try {
        if (!folder.empty()) {
            openFolder(folder);
        }
    } catch (const DataFolderInUse&) {
        throw;
    } catch (const StorageError& error) {
        Log::warning(fmt::format("Nothing will be saved: {}", error.what()));
        memory->setFull(true);
        openSavedGame(folder);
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
