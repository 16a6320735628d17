#pragma once

#include "platform/core/Callback.h"

namespace quarrow::inline platform {
class Timer;
}

namespace quarrow::inline lumo {

/// Calls back once after a delay. Unlike the main loop's plain timers, all of these pause together while the
/// application is in the background. One that runs or is paused keeps itself and its callback's owner alive.
class OneShotTimer : public Object {
public:
    /// A timer that is already running; hold it only to stop it.
    static Ref<OneShotTimer> after(double delayMs, const Callback<>& callback);

    static void pauseAll();
    static void resumeAll();

    OneShotTimer(double delayMs, const Callback<>& callback, bool autoStart = true);

    /// Begins the whole delay, also when it is already running.
    virtual void start();
    /// Cancels the timer, running or paused.
    void stop();
    void pause();
    /// Begins the whole delay again: the time waited before the pause is not credited.
    void resume();
    /// Stops and calls back now.
    virtual void finish();

    bool running() const { return static_cast<bool>(_timer); }
    double delay() const { return _delayMs; }
    /// Takes effect at the next start.
    void setDelay(double delayMs) { _delayMs = delayMs; }

    void dispose() override;

protected:
    void construct() override;
    virtual void onTick();
    virtual void resetCallback() { _callback = {}; }

private:
    double _delayMs;
    Callback<> _callback;
    bool _autoStart;
    bool _paused = false;
    Ref<Timer> _timer;
    Ref<Object> _retainedOwner;
};

}
