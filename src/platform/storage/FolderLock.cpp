#include "platform/storage/FolderLock.h"

#include "platform/core/Log.h"
#include "platform/storage/StoreBackend.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quarrow::inline platform {
namespace {

/// The lock is never a link: opening one would create or lock a file elsewhere, perhaps a user's.
bool isNoLock(const std::filesystem::path& file) {
    struct stat facts {};
    return ::lstat(file.c_str(), &facts) == 0 && !S_ISREG(facts.st_mode);
}

bool isThere(const std::filesystem::path& file) {
    struct stat facts {};
    return ::lstat(file.c_str(), &facts) == 0;
}

/// Opens the lock without following a link, and without waiting, so that a FIFO in its place is refused at once rather
/// than waited on for a reader. Close-on-exec keeps it from passing to a browser that the game opens.
std::FILE* openLock(const std::filesystem::path& path) {
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW,
               S_IRUSR | S_IWUSR);
    struct stat facts {};
    if (descriptor >= 0 && (::fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode))) {
        ::close(descriptor);
        errno = EINVAL;
        return nullptr;
    }
    return descriptor >= 0 ? fdopen(descriptor, "a") : nullptr;
}

/// As the rules for a user's data folders ask, the folders that the game makes, the data folder and any parent that
/// was missing, are its user's alone: why the folder could not be made, if it could not. A parent that could not be
/// made is the cause, rather than the folder that it would have held.
int createPrivately(const std::filesystem::path& folder) {
    std::error_code absent;
    if (folder.empty() || std::filesystem::is_directory(folder, absent)) {
        return 0;
    }
    if (folder.has_relative_path() && folder.parent_path() != folder) {
        if (const int error = createPrivately(folder.parent_path())) {
            return error;
        }
    }
    return ::mkdir(folder.c_str(), S_IRWXU) == 0 || errno == EEXIST ? 0 : errno;
}

/// A name beside the lock that nothing holds, not even a link to nothing.
std::filesystem::path freeNameBeside(const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        std::filesystem::path name = fmt::format("{}.damaged-{}", file.string(), number);
        if (!isThere(name)) {
            return name;
        }
    }
}

}

void FolderLock::Close::operator()(std::FILE* file) const {
    std::fclose(file);
}

void FolderLock::Close::operator()(DIR* folder) const {
    closedir(folder);
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const int notMade = createPrivately(folder);
    const std::filesystem::path path = folder / FILE_NAME;
    _lock.reset(openLock(path));
    // Read before anything else can change it.
    int error = errno;
    if (!_lock && isNoLock(path)) {
        _setAside = freeNameBeside(path);
        std::error_code moving;
        std::filesystem::rename(path, *_setAside, moving);
        if (moving) {
            throw StorageError(fmt::format("cannot move {} aside: {}", path.string(), moving.message()),
                               causeOfError(moving.value()));
        }
        Log::warning(
            fmt::format("What stood as {} is no file; it has been kept as {}", path.string(), _setAside->string()));
        _lock.reset(openLock(path));
        error = errno;
    }
    if (!_lock) {
        // A folder that could not be made says why; a lock that is there and cannot be written is named itself.
        if (error == ENOENT && notMade != 0) {
            error = notMade;
        }
        const bool lockIsThere = isThere(path);
        const std::string why =
            fmt::format("cannot write to {}: {}", (lockIsThere ? path : folder).string(), std::strerror(error));
        // A disk with no room, or no file left to make (its inodes all taken), is waited out.
        if (causeOfError(error) == StorageCause::NoRoom) {
            throw NoRoom(why);
        }
        throw StorageError(why, causeOfError(error), lockIsThere ? path.string() : "");
    }
    if (flock(fileno(_lock.get()), LOCK_EX | LOCK_NB) != 0) {
        error = errno;
        if (error == EWOULDBLOCK) {
            throw DataFolderInUse(
                fmt::format("another game is already running on the data folder {}", folder.string()));
        }
        // A folder where no lock can be had (some network folders) could be shared with another game unseen.
        throw StorageError(fmt::format("cannot lock the data folder {}: {}", folder.string(), std::strerror(error)),
                           causeOfError(error));
    }
    holdFolder(folder);
}

// The lock file can be deleted under a running game, and a second one would then lock a new one: the folder itself,
// which cannot go while it holds the saved game, is locked as well. Where folders take no locks, the file's lock is
// all there is.
void FolderLock::holdFolder(const std::filesystem::path& folder) {
    _folderLock.reset(opendir(folder.c_str()));
    if (!_folderLock) {
        Log::debug(fmt::format("The data folder {} cannot be held: {}", folder.string(), std::strerror(errno)));
        return;
    }
    if (flock(dirfd(_folderLock.get()), LOCK_EX | LOCK_NB) == 0) {
        return;
    }
    if (errno == EWOULDBLOCK) {
        throw DataFolderInUse(fmt::format("another game is already running on the data folder {}", folder.string()));
    }
    Log::debug(fmt::format("The data folder {} cannot be held: {}", folder.string(), std::strerror(errno)));
    _folderLock.reset();
}

}
