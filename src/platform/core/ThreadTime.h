#pragma once

#include <ctime>

namespace quarrow::inline platform {

/// The processor time that the calling thread has had, in milliseconds: unlike the clock, it does not count the time
/// when other programs had the processor.
inline double threadCpuMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

}
