#pragma once

#include "lumo/time/Chrono.h"
#include "platform/events/EventDispatcher.h"

#include <limits>
#include <string>

namespace quarrow::inline platform {
class Timer;
}

namespace quarrow::inline domain {

class TuningController;

/// The clocks of the grid in play. They decide nothing; they are polled, and send "game_frozen_event" and
/// "game_unfrozen_event". Times are in milliseconds unless their names say otherwise.
class GameplayTimeController : public Object {
public:
    /// Longer than any time. Compare with it, but never convert it to an integer.
    static constexpr double NONE = std::numeric_limits<double>::max();

    GameplayTimeController(const Ref<EventDispatcher>& dispatcher, const Ref<TuningController>& tuningController);

    /// "01:15", or "1:02:05" from an hour on.
    static std::string formatTime(int seconds);

    void start();
    /// The real time only serves the frame rate.
    void pause(bool pauseRealTime);
    void reset();

    /// The time that counts: without pauses and freezes.
    std::int64_t gameTime() const;
    int gameTimeSeconds() const;
    std::string formatedGameTimeSeconds() const { return formatTime(gameTimeSeconds()); }
    /// Without pauses, but with freezes.
    std::int64_t actualGameTime() const { return _gameClock.time(); }
    double actualGameTimeSeconds() const { return _gameClock.timeSeconds(); }

    // In seconds, and NONE where the grid has no limit or too short a one for that warning.
    double timeRemainingBeforeTimeUp() const;
    /// How long before the limit each warning begins.
    double timeHurryUp1() const;
    double timeHurryUp2() const;
    double timeRemainingBeforeHurryup1() const;
    double timeRemainingBeforeHurryup2() const;

    /// Extends a running freeze, up to 999 seconds in all.
    void addFreezeTimeSeconds(int amount, bool isBooster);
    /// Takes back what is left of a freeze, without an event.
    void clearFreeze();
    /// Stays true past the end of a freeze until the remaining time is next read.
    bool isFrozen() const { return _freezeEnd.has_value(); }
    std::int64_t remainingFreezeTime() const { return remainingFreezeTimeAt(actualGameTime()); }
    /// To the nearest second.
    int remainingFreezeTimeSeconds() const;
    /// The frozen time that has gone by.
    std::int64_t accumulatedFreezeTime() const { return _totalFreezeTime - remainingFreezeTime(); }
    int accumulatedFreezeTimeSeconds() const;

    void resetInactivity();
    int inactivityTimeSeconds() const;

    /// Counts a frame if the real time runs.
    int incrementFrameAccumulator();
    int fps() const;
    void clearFps();

private:
    /// The tuned limit in seconds; 0 for none.
    int timeLimit() const;
    std::int64_t remainingFreezeTimeAt(std::int64_t reading) const;
    void armFreezeTimer();
    void endFreeze();

    Weak<EventDispatcher> _dispatcher;
    Weak<TuningController> _tuningController;
    Chrono _gameClock;
    Chrono _realClock;
    int _frames = 0;
    /// Readings of the game clock.
    std::optional<std::int64_t> _lastActivity;
    mutable std::optional<std::int64_t> _freezeEnd;
    std::int64_t _totalFreezeTime = 0;
    Ref<Timer> _freezeTimer;
    /// A freeze has been announced and its end has not.
    bool _owesUnfrozenEvent = false;
    mutable std::optional<double> _hurryUp1;
    mutable std::optional<double> _hurryUp2;
};

}
