/*
 * Puts watchers between SQLite and the calls it makes to open, truncate and control files. Each
 * watcher passes its call on, and when that fails records the error under the calling thread and
 * hands errno back unchanged. Once watch has run, a caller uses forget before a step and
 * firstFailure after it, on the thread that does the step.
 */
#include "platform/storage/SystemCalls.h"

#include <sqlite3.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdarg>
#include <map>
#include <mutex>
#include <thread>

namespace quarrow::inline platform {
namespace {

// Kept by thread in a table rather than in a thread-local value, which some programs of this build cannot load.
struct Failures {
    std::mutex mutex;
    std::map<std::thread::id, int> byThread;
};

Failures& failures() {
    static Failures kept;
    return kept;
}

void note(int error) {
    Failures& all = failures();
    const std::lock_guard lock(all.mutex);
    // An entry already there stays, so the first error since forget wins over those that follow
    // from it.
    all.byThread.try_emplace(std::this_thread::get_id(), error);
}

using Open = int (*)(const char*, int, int);
using Truncate = int (*)(int, off_t);
using Control = int (*)(int, int, ...);

struct Usual {
    Open open = nullptr;
    Truncate truncate = nullptr;
    Control control = nullptr;
};

Usual& usual() {
    static Usual calls;
    return calls;
}

int watchedOpen(const char* path, int flags, int mode) {
    const int descriptor = usual().open(path, flags, mode);
    if (descriptor < 0) {
        // Noting takes a lock and may allocate, either of which can change errno, and SQLite still
        // has to read the value of the failed call.
        const int error = errno;
        note(error);
        errno = error;
    }
    return descriptor;
}

int watchedTruncate(int descriptor, off_t size) {
    const int result = usual().truncate(descriptor, size);
    if (result != 0) {
        const int error = errno;
        note(error);
        errno = error;
    }
    return result;
}

// A lock that another connection holds is no failure of the system: SQLite answers it as a busy file.
int watchedControl(int descriptor, int command, ...) {
    va_list rest;
    va_start(rest, command);
    void* argument = va_arg(rest, void*);
    va_end(rest);
    const int result = usual().control(descriptor, command, argument);
    if (result == -1) {
        const int error = errno;
        // EACCES is passed over here because fcntl may answer a held lock with it, while
        // watchedOpen notes it as a missing right.
        if (error != EAGAIN && error != EACCES && error != EINTR) {
            note(error);
        }
        errno = error;
    }
    return result;
}

}

void SystemCalls::watch() {
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
        Usual& calls = usual();
        calls.open = reinterpret_cast<Open>(vfs->xGetSystemCall(vfs, "open"));
        calls.truncate = reinterpret_cast<Truncate>(vfs->xGetSystemCall(vfs, "ftruncate"));
        calls.control = reinterpret_cast<Control>(vfs->xGetSystemCall(vfs, "fcntl"));
        // The watchers call through these pointers without a check, so they go in only when all
        // three were found, and after they are stored.
        if (calls.open && calls.truncate && calls.control) {
            vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(&watchedOpen));
            vfs->xSetSystemCall(vfs, "ftruncate", reinterpret_cast<sqlite3_syscall_ptr>(&watchedTruncate));
            vfs->xSetSystemCall(vfs, "fcntl", reinterpret_cast<sqlite3_syscall_ptr>(&watchedControl));
        }
    });
}

void SystemCalls::forget() {
    Failures& all = failures();
    const std::lock_guard lock(all.mutex);
    all.byThread.erase(std::this_thread::get_id());
}

int SystemCalls::firstFailure() {
    Failures& all = failures();
    const std::lock_guard lock(all.mutex);
    const auto found = all.byThread.find(std::this_thread::get_id());
    return found == all.byThread.end() ? 0 : found->second;
}

}
