/*
 * Measures running time from two optional clock readings, a start and a pause.
 */
#include "lumo/time/Chrono.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

namespace quarrow::inline lumo {

// Going on shifts the start by the length of the pause: started at 1000, paused at 4000 and
// resumed at 9000, the start becomes 6000 and the time is still 3000.
void Chrono::start() {
    const std::int64_t now = Clock::instance().processMs();
    if (!_startMs) {
        _startMs = now;
    } else if (_pauseMs) {
        *_startMs += now - *_pauseMs;
        Log::debug(fmt::format("delta {}", now - *_pauseMs));
    }
    _pauseMs.reset();
}

void Chrono::pause() {
    // A second pause keeps the first reading.
    if (!_pauseMs) {
        _pauseMs = Clock::instance().processMs();
    }
}

std::int64_t Chrono::time() const {
    return _startMs ? _pauseMs.value_or(Clock::instance().processMs()) - *_startMs : 0;
}

}
