#pragma once

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <map>
#include <string>
#include <thread>

namespace quarrow::inline tests {

/// While it lives, the next writes that SQLite makes to its files from this thread fail with an error of the system,
/// as writes to a failing or full disk do.
class DiskFaults {
public:
    DiskFaults() {
        for (const auto& [name, replacement] : REPLACEMENTS) {
            const sqlite3_syscall_ptr usual = _vfs->xGetSystemCall(_vfs, name);
            if (usual != nullptr) {
                _usual.emplace(name, usual);
                _vfs->xSetSystemCall(_vfs, name, replacement);
            }
        }
        usualCalls() = &_usual;
        failing() = {};
    }
    ~DiskFaults() {
        for (const auto& [name, usual] : _usual) {
            _vfs->xSetSystemCall(_vfs, name.c_str(), usual);
        }
        usualCalls() = nullptr;
    }
    DiskFaults(const DiskFaults&) = delete;
    DiskFaults& operator=(const DiskFaults&) = delete;

    /// The next `count` writes of this thread fail with `error`, once `passing` more have gone in, as on a disk that
    /// has room for a few pages more.
    void failNext(int count, int error, int passing = 0) {
        failing() = {count, error, std::this_thread::get_id(), passing};
    }

private:
    struct Failing {
        int count = 0;
        int error = 0;
        std::thread::id thread;
        int passing = 0;
    };

    static Failing& failing() {
        static Failing now;
        return now;
    }
    static std::map<std::string, sqlite3_syscall_ptr>*& usualCalls() {
        static std::map<std::string, sqlite3_syscall_ptr>* calls = nullptr;
        return calls;
    }
    /// Whether this write fails, with errno set.
    static bool fails() {
        Failing& now = failing();
        if (now.count == 0 || now.thread != std::this_thread::get_id()) {
            return false;
        }
        if (now.passing > 0) {
            --now.passing;
            return false;
        }
        --now.count;
        errno = now.error;
        return true;
    }
    template <typename Call>
    static Call usual(const char* name) {
        return reinterpret_cast<Call>(usualCalls()->at(name));
    }

    static ssize_t write(int file, const void* bytes, size_t size) {
        return fails() ? -1 : usual<decltype(&write)>("write")(file, bytes, size);
    }
    static ssize_t pwrite(int file, const void* bytes, size_t size, off_t at) {
        return fails() ? -1 : usual<decltype(&pwrite)>("pwrite")(file, bytes, size, at);
    }
    static ssize_t pwrite64(int file, const void* bytes, size_t size, off64_t at) {
        return fails() ? -1 : usual<decltype(&pwrite64)>("pwrite64")(file, bytes, size, at);
    }

    static inline const std::array<std::pair<const char*, sqlite3_syscall_ptr>, 3> REPLACEMENTS{{
        {"write", reinterpret_cast<sqlite3_syscall_ptr>(&DiskFaults::write)},
        {"pwrite", reinterpret_cast<sqlite3_syscall_ptr>(&DiskFaults::pwrite)},
        {"pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&DiskFaults::pwrite64)},
    }};

    sqlite3_vfs* _vfs = sqlite3_vfs_find(nullptr);
    std::map<std::string, sqlite3_syscall_ptr> _usual;
};

}
