#pragma once

#include "lumo/time/OneShotTimer.h"

#include <limits>

namespace quarrow::inline lumo {

/// A pausable timer that repeats, each delay counted from the end of the call before. To end it from inside its own
/// callback, dispose of it: a mere stop() there is followed by the next repetition.
class IntervalTimer : public OneShotTimer {
public:
    static constexpr int ENDLESS = std::numeric_limits<int>::max();

    /// A timer that is already running.
    static Ref<IntervalTimer> every(double delayMs, const Callback<>& callback, int repeatCount = ENDLESS);

    IntervalTimer(double delayMs, const Callback<>& callback, bool autoStart = true, int repeatCount = ENDLESS)
        : OneShotTimer(delayMs, callback, autoStart), _count(repeatCount) {}

    /// Calls back one last time, now.
    void finish() override;

    /// The repetitions left.
    int intervalCount() const { return _count; }

protected:
    void onTick() override;
    void resetCallback() override;

private:
    int _count;
};

}
