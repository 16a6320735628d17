#pragma once

#include "lumo/time/OneShotTimer.h"

namespace quarrow::inline lumo {

/// A flag that clears itself when its delay runs out, and then calls its clean-up.
class TimedLock final : public OneShotTimer {
public:
    explicit TimedLock(double delayMs, const Callback<>& cleanupFunc = {}, bool autoStart = true, bool lock = true)
        : OneShotTimer(delayMs, cleanupFunc, autoStart), _locked(lock) {}

    void start() override {
        _locked = true;
        OneShotTimer::start();
    }

    bool isLocked() const { return _locked; }

private:
    void construct() override {
        // The automatic start must not override the state that was asked for.
        const bool lock = _locked;
        OneShotTimer::construct();
        _locked = lock;
    }

    void onTick() override {
        _locked = false;
        OneShotTimer::onTick();
    }

    bool _locked;
};

}
