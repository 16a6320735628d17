/*
 * Runs a single delay on the main loop and keeps a list of the timers that are running or paused,
 * which is how pauseAll() and resumeAll() reach them. start() enters a timer in the list and
 * stop() takes it out. The expiry and finish() both end in onTick(), so subclasses hook in there.
 */
#include "lumo/time/OneShotTimer.h"

#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"

#include <vector>

namespace quarrow::inline lumo {
namespace {

/// The timers that are running or paused, oldest first.
struct TimerRegistry {
    std::vector<Ref<OneShotTimer>> timers;
};

std::vector<Ref<OneShotTimer>>& registered() {
    return Runtime::get<TimerRegistry>().timers;
}

}

Ref<OneShotTimer> OneShotTimer::after(double delayMs, const Callback<>& callback) {
    return make<OneShotTimer>(delayMs, callback);
}

void OneShotTimer::pauseAll() {
    for (const auto& timer : registered()) {
        timer->pause();
    }
}

void OneShotTimer::resumeAll() {
    // Walks a copy, because resume() goes through start(), which erases the timer's entry and
    // appends a new one. pause() leaves the list alone, so pauseAll() needs no copy.
    for (const auto& timer : std::vector(registered())) {
        timer->resume();
    }
}

OneShotTimer::OneShotTimer(double delayMs, const Callback<>& callback, bool autoStart)
    : _delayMs(delayMs), _callback(callback), _autoStart(autoStart) {}

void OneShotTimer::construct() {
    if (_autoStart) {
        start();
    }
}

void OneShotTimer::start() {
    // Drops an earlier run and its entry, so a timer is never listed twice.
    stop();
    _timer = MainLoop::instance().after(_delayMs, {this, &OneShotTimer::onTick});
    _retainedOwner = _callback.owner();
    registered().emplace_back(this);
}

void OneShotTimer::stop() {
    // Must be tested before the lines below clear the state that it reads.
    if (running() || _paused) {
        std::erase(registered(), this);
    }
    disposeAndReset(_timer);
    _paused = false;
    _retainedOwner = nullptr;
}

void OneShotTimer::pause() {
    if (running()) {
        disposeAndReset(_timer);
        _paused = true;
    }
}

void OneShotTimer::resume() {
    if (_paused) {
        start();
    }
}

void OneShotTimer::finish() {
    onTick();
}

void OneShotTimer::onTick() {
    // Stopping first means that running() is already false inside the callback.
    stop();
    _callback();
    resetCallback();
}

void OneShotTimer::dispose() {
    stop();
    _callback = {};
    Object::dispose();
}

}
