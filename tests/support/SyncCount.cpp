#include "support/SyncCount.h"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <thread>

namespace quarrow::inline tests {
namespace {

// Kept by thread in a table rather than in a thread-local value: the linker of this build lays a small thread-local
// section out so that some test programs cannot be loaded.
struct Syncs {
    std::mutex mutex;
    std::map<std::thread::id, int> byThread;
    int inAll = 0;
    int failure = 0;
    int folderFailure = 0;
    std::chrono::milliseconds delay{0};
};

Syncs& syncs() {
    static Syncs counted;
    return counted;
}

int counted(long call, int descriptor) {
    std::chrono::milliseconds delay{0};
    {
        Syncs& all = syncs();
        const std::lock_guard lock(all.mutex);
        ++all.byThread[std::this_thread::get_id()];
        ++all.inAll;
        if (all.failure != 0) {
            errno = all.failure;
            return -1;
        }
        struct stat facts {};
        if (all.folderFailure != 0 && ::fstat(descriptor, &facts) == 0 && S_ISDIR(facts.st_mode)) {
            errno = all.folderFailure;
            return -1;
        }
        delay = all.delay;
    }
    std::this_thread::sleep_for(delay);
    return static_cast<int>(syscall(call, descriptor));
}

}

int SyncCount::onThisThread() {
    Syncs& all = syncs();
    const std::lock_guard lock(all.mutex);
    const auto found = all.byThread.find(std::this_thread::get_id());
    return found == all.byThread.end() ? 0 : found->second;
}

void SyncCount::failWith(int error) {
    Syncs& all = syncs();
    const std::lock_guard lock(all.mutex);
    all.failure = error;
}

void SyncCount::failFoldersWith(int error) {
    Syncs& all = syncs();
    const std::lock_guard lock(all.mutex);
    all.folderFailure = error;
}

void SyncCount::slowBy(std::chrono::milliseconds delay) {
    Syncs& all = syncs();
    const std::lock_guard lock(all.mutex);
    all.delay = delay;
}

int SyncCount::inAll() {
    Syncs& all = syncs();
    const std::lock_guard lock(all.mutex);
    return all.inAll;
}

}

// The program's own definitions come before those of the C library, for SQLite too.
extern "C" int fsync(int descriptor) {
    return quarrow::tests::counted(SYS_fsync, descriptor);
}

extern "C" int fdatasync(int descriptor) {
    return quarrow::tests::counted(SYS_fdatasync, descriptor);
}
