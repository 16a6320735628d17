/*
 * Repeats by restarting the one-shot timer after a call while repetitions remain. The count drops
 * after the callback, so there intervalCount() still includes the call in progress.
 */
#include "lumo/time/IntervalTimer.h"

namespace quarrow::inline lumo {

Ref<IntervalTimer> IntervalTimer::every(double delayMs, const Callback<>& callback, int repeatCount) {
    return make<IntervalTimer>(delayMs, callback, true, repeatCount);
}

void IntervalTimer::finish() {
    // At 0, resetCallback() lets the callback go and onTick() does not restart.
    _count = 0;
    OneShotTimer::finish();
}

void IntervalTimer::onTick() {
    OneShotTimer::onTick();
    if (--_count > 0 && !disposed()) {
        start();
    }
}

void IntervalTimer::resetCallback() {
    if (_count == 0) {
        OneShotTimer::resetCallback();
    }
}

}
