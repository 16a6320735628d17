#pragma once

#include <cstdint>
#include <optional>

namespace quarrow::inline lumo {

/// A stopwatch on the process clock.
class Chrono {
public:
    /// Starts, or goes on after a pause.
    void start();
    void pause();
    void reset() { *this = {}; }

    /// The milliseconds that it has run.
    std::int64_t time() const;
    double timeSeconds() const { return static_cast<double>(time()) / 1000; }
    bool isRunning() const { return _startMs && !_pauseMs; }

private:
    std::optional<std::int64_t> _startMs;
    std::optional<std::int64_t> _pauseMs;
};

}
