/*
 * Replaces the clock, random source and workers of the current Runtime, then drives its main loop
 * by moving the manual clock forward by hand. advance() steps frame by frame, while idle() jumps
 * from one due time to the next and settles the loop at each stop.
 */
#include "platform/core/VirtualTime.h"

#include "platform/core/MainLoop.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Runtime.h"
#include "platform/core/Workers.h"

#include <cmath>

namespace quarrow::inline platform {
namespace {

/// Bounds a chain of tasks that never ends.
constexpr int MOST_TURNS_AT_ONE_INSTANT = 100;
/// Absorbs the rounding of a sum of frame lengths, so that 60 frames make a full second.
constexpr double ROUNDING_MS = 1e-6;

}

VirtualTime::VirtualTime(std::int64_t epochSeconds, std::uint64_t seed)
    : _clock(Runtime::emplace<Clock, ManualClock>(epochSeconds)) {
    Runtime::emplace<RandomSource>(seed);
    Runtime::emplace<Workers>(Workers::Mode::Deterministic);
}

int VirtualTime::framesIn(double ms) {
    // Without the subtraction, a quotient a hair above 60 would round up to 61 frames.
    return static_cast<int>(std::ceil(ms / MainLoop::FRAME_MS - ROUNDING_MS));
}

void VirtualTime::advance(double ms) {
    advanceFrames(framesIn(ms));
}

void VirtualTime::advanceFrames(int count) {
    MainLoop& loop = MainLoop::instance();
    for (int i = 0; i < count; ++i) {
        const double next = _clock.elapsedMs() + MainLoop::FRAME_MS;
        // Snaps to a whole millisecond when within the margin, so rounding errors do not build up
        // over many frames.
        _clock.setElapsedMs(std::abs(next - std::round(next)) < ROUNDING_MS ? std::round(next) : next);
        // The clock has already moved, so tasks and timers due by this frame run before it.
        loop.runPending();
        loop.runFrame();
    }
}

void VirtualTime::idle(double ms) {
    const double end = _clock.elapsedMs() + ms;
    for (settle(); _clock.elapsedMs() < end; settle()) {
        // Waiting at least 1 ms guarantees progress even if settle() gave up with tasks still
        // pending; with nothing scheduled, the wait reaches the end at once.
        const double wait = std::max(MainLoop::instance().idleMs().value_or(ms), 1.0);
        _clock.setElapsedMs(std::min(end, _clock.elapsedMs() + wait));
    }
}

void VirtualTime::settle() {
    MainLoop& loop = MainLoop::instance();
    int turns = 0;
    do {
        loop.runPending();
    } while ((loop.idleMs() == 0 || Workers::instance().busy()) && ++turns < MOST_TURNS_AT_ONE_INSTANT);
}

}
