/*
 * Keeps two readings that change together once a frame: the process clock in milliseconds, and the
 * epoch time, which is an offset plus the whole seconds of that clock. init() takes the offset
 * from the device's date, and a server stamp replaces it later. Between frames callers get the
 * stored values.
 */
#include "lumo/time/Time.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/errors/Warning.h"
#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"
#include "platform/device/Lifecycle.h"

#include <limits>

namespace quarrow::inline lumo {
namespace {

/// The clock moves by whole seconds: the milliseconds below one are dropped.
double wholeSeconds(std::int64_t ms) {
    // Integer division: 1999 ms gives 1.
    const std::int64_t seconds = ms / 1000;
    return static_cast<double>(seconds);
}

}

void Time::init() {
    Time& time = Runtime::get<Time>();
    MainLoop::instance().frame.connect({&time, &Time::update}, FramePriority::CLOCK);
    // No frame runs in the background, so the return moves the clock on before anyone hears of it.
    Lifecycle::instance().on(Lifecycle::ACTIVATE, &time, &Time::update, {.priority = std::numeric_limits<int>::max()});
    time._relative = Clock::instance().processMs();
    time.rebase(static_cast<double>(Clock::instance().wallMs()) / 1000);
}

std::int64_t Time::relative() {
    return Runtime::get<Time>()._relative;
}

double Time::universal() {
    return Runtime::get<Time>()._universal;
}

void Time::updateServerTs(double serverTs) {
    if (settingsContext().CHEAT_NO_SERVER_TS_UPDATE) {
        return;
    }
    // A NaN fails this comparison too, so it ends in the warning like zero and negative stamps,
    // and the clock keeps its old base.
    if (serverTs > 0) {
        Runtime::get<Time>().rebase(serverTs);
    } else {
        warning("trying to set server ts to " + numberToText(serverTs));
    }
}

void Time::rebase(double epochSeconds) {
    _universal = epochSeconds;
    // With the process clock at 5400 ms, a stamp of 1000.25 gives an offset of 995.25. At 6100 ms
    // update() then makes the time 1001.25, so the stamp's fraction survives.
    _offset = epochSeconds - wholeSeconds(Clock::instance().processMs());
}

void Time::update() {
    _relative = Clock::instance().processMs();
    _universal = _offset + wholeSeconds(_relative);
}

}
