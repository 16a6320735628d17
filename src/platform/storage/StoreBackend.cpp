/*
 * Sorts system errors into the causes the player can be told, and gives the in-memory backend its
 * reads and writes over a map.
 */
#include "platform/storage/StoreBackend.h"

#include <cerrno>

namespace quarrow::inline platform {

StorageCause causeOfError(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return StorageCause::NoRoom;
    case EFBIG:
        return StorageCause::FileSizeLimit;
    case EACCES:
    case EPERM:
    case EROFS:
        return StorageCause::NoRight;
    case ENOTDIR:
        return StorageCause::NotAFolder;
    case ENAMETOOLONG:
        return StorageCause::PathTooLong;
    case ENOLCK:
        return StorageCause::NoLock;
    case EIO:
        return StorageCause::DiskError;
    default:
        return StorageCause::Other;
    }
}

std::optional<std::string> MemoryStoreBackend::read(const StoreKey& key) {
    const auto found = _texts.find(key);
    return found == _texts.end() ? std::nullopt : std::optional(found->second);
}

bool MemoryStoreBackend::write(const StoreKey& key, const std::string& text) {
    // A refusal leaves the text and the count as they were, and lasts until setFull(false) clears
    // it.
    if (_refusal) {
        return false;
    }
    _texts[key] = text;
    ++_writeCount;
    return true;
}

}
