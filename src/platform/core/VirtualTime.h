#pragma once

#include "platform/core/Clock.h"

#include <cstdint>

namespace quarrow::inline platform {

/// Makes the current Runtime repeatable (a manual clock, a seeded random source, no threads) and runs its main loop.
class VirtualTime {
public:
    /// Tuesday 2 March 2027, noon UTC.
    static constexpr std::int64_t DEFAULT_EPOCH = 1'803'988'800;
    static constexpr std::uint64_t DEFAULT_SEED = 1;

    explicit VirtualTime(std::int64_t epochSeconds = DEFAULT_EPOCH, std::uint64_t seed = DEFAULT_SEED);

    /// The frames that advance() runs for that long.
    static int framesIn(double ms);

    /// Runs frames, with the tasks and timers between them, until at least this much time has passed.
    void advance(double ms);
    void advanceFrames(int count);

    /// Lets time pass without frames, as in the background: tasks and timers run when they are due.
    void idle(double ms);

    /// Runs the posted tasks, and those that they post, without letting time pass.
    void settle();

    ManualClock& clock() { return _clock; }

private:
    ManualClock& _clock;
};

}
