#pragma once

#include <cstdint>

namespace quarrow::inline platform {

/// The one source of time. Frames, timers, the process clock and the wall clock all read it.
class Clock {
public:
    /// The system's clock, unless another has been installed in the Runtime.
    static Clock& instance();

    virtual ~Clock() = default;

    /// Milliseconds since the program started, with their fraction. Never goes back.
    virtual double elapsedMs() const = 0;

    /// Milliseconds since the epoch.
    virtual std::int64_t wallMs() const = 0;

    /// Whole milliseconds since the program started.
    std::int64_t processMs() const { return static_cast<std::int64_t>(elapsedMs()); }
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t epochSeconds) : _wallAtStartMs(epochSeconds * 1000) {}

    double elapsedMs() const override { return _elapsedMs; }
    std::int64_t wallMs() const override { return _wallAtStartMs + processMs(); }

    void setElapsedMs(double ms) { _elapsedMs = ms; }

    /// Moves the wall clock alone, as a user changing the date would.
    void shiftWall(std::int64_t ms) { _wallAtStartMs += ms; }

private:
    std::int64_t _wallAtStartMs;
    double _elapsedMs = 0;
};

}
