#include "support/SyncCount.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

namespace quarrow::inline tests {
namespace {

thread_local int syncsHere = 0;
std::atomic<int> syncsInAll = 0;

int counted(long call, int descriptor) {
    ++syncsHere;
    syncsInAll.fetch_add(1, std::memory_order_relaxed);
    return static_cast<int>(syscall(call, descriptor));
}

}

int SyncCount::onThisThread() {
    return syncsHere;
}

int SyncCount::inAll() {
    return syncsInAll.load(std::memory_order_relaxed);
}

}

// The program's own definitions come before those of the C library, for SQLite too.
extern "C" int fsync(int descriptor) {
    return quarrow::tests::counted(SYS_fsync, descriptor);
}

extern "C" int fdatasync(int descriptor) {
    return quarrow::tests::counted(SYS_fdatasync, descriptor);
}
