/*
 * Keeps made results as files named by their hash. A hit is read without a lock, which works
 * because writeFile puts only finished files in place; a miss is made under a file lock and then
 * stored.
 */
#include "pack/base/Cache.h"

#include <cstdlib>
#include <fcntl.h>
#include <md5.h>
#include <sys/file.h>
#include <unistd.h>

namespace quarrow::pack {
namespace {

// A variable that is empty counts as unset. QUARROW_CACHE is taken as it is, while the other two
// choices get quarrow/content below them.
std::filesystem::path defaultDirectory() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    if (auto chosen = variable("QUARROW_CACHE"); !chosen.empty()) {
        return chosen;
    }
    const auto caches = variable("XDG_CACHE_HOME");
    return (caches.empty() ? variable("HOME") / ".cache" : caches) / "quarrow/content";
}

/// Held by one thread of one process at a time. Failing to get it only costs duplicate work.
class FileLock {
public:
    explicit FileLock(std::string path)
        : _path(std::move(path)), _descriptor(open(_path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
        flock(_descriptor, LOCK_EX);
    }
    FileLock(const FileLock&) = delete;
    ~FileLock() {
        unlink(_path.c_str());
        close(_descriptor);
    }

private:
    std::string _path;
    int _descriptor;
};

}

Hash hashOf(std::string_view bytes) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits);
}

Cache::Cache() : _directory(defaultDirectory()) {}

bool Cache::has(const Hash& hash) const {
    return std::filesystem::exists(pathOf(hash));
}

Bytes Cache::get(const Hash& hash, const std::function<Bytes()>& make) const {
    const auto path = pathOf(hash);
    if (has(hash)) {
        return readFile(path);
    }

    std::filesystem::create_directories(path.parent_path());
    const FileLock lock(path.string() + ".lock");
    // Another build may have stored the result while this one waited for the lock.
    if (has(hash)) {
        return readFile(path);
    }
    // If this throws, nothing is stored, and a later call tries again.
    Bytes result = make();
    writeFile(path, result);
    return result;
}

std::filesystem::path Cache::pathOf(const Hash& hash) const {
    // The first two digits name a subfolder, so ab12... lies in ab/ab12....
    return _directory / hash.substr(0, 2) / hash;
}

}
