/*
 * Supplies real time: a steady clock for elapsed time, which changes to the date cannot disturb,
 * and the system clock for the date itself.
 */
#include "platform/core/Clock.h"

#include "platform/core/Runtime.h"

#include <chrono>

namespace quarrow::inline platform {
namespace {

class SystemClock final : public Clock {
public:
    double elapsedMs() const override {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    }

    std::int64_t wallMs() const override {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    }

private:
    // Elapsed time counts from the moment this object is made.
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}

Clock& Clock::instance() {
    return Runtime::get<Clock, SystemClock>();
}

}
