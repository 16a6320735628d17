/*
 * Measures frame rates over a session from start() to stop(). Each frame of the main loop updates
 * the momentary, lowest and highest rates, feeds a window for the average, and then calls the tick
 * callback. The figures stay readable after stop(), until the next start() replaces them.
 */
#include "lumo/time/FPSCounter.h"

#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Numbers.h"

#include <algorithm>

namespace quarrow::inline lumo {
namespace {

constexpr int AHEAD_OF_THE_GAME = 100;

double secondsBetween(std::int64_t fromMs, std::int64_t toMs) {
    return static_cast<double>(toMs - fromMs) / 1000;
}

}

void FPSCounter::start() {
    if (_running) {
        return;
    }
    const std::int64_t now = Clock::instance().processMs();
    // The lowest rate starts at the nominal one and can only fall from there.
    _session = {.startMs = now, .lastFrameMs = now, .minFps = MainLoop::FRAME_RATE};
    _running = true;
    MainLoop::instance().frame.connect({this, &FPSCounter::onFrame}, AHEAD_OF_THE_GAME);
}

void FPSCounter::stop() {
    if (_running) {
        MainLoop::instance().frame.disconnectAll(this);
        _running = false;
        // Fixes the end, so that sessionDuration() no longer grows.
        _session.stopMs = Clock::instance().processMs();
    }
}

double FPSCounter::sessionDuration() const {
    return secondsBetween(_session.startMs, _running ? Clock::instance().processMs() : _session.stopMs);
}

int FPSCounter::sessionFPS() const {
    const double seconds = sessionDuration();
    // 300 frames in 5 seconds give 60. The check avoids dividing by zero right after the start.
    return seconds > 0 ? roundToInt(_session.frames / seconds) : 0;
}

void FPSCounter::dispose() {
    stop();
    Object::dispose();
}

void FPSCounter::onFrame() {
    const std::int64_t now = Clock::instance().processMs();
    _session.frameSeconds = secondsBetween(std::exchange(_session.lastFrameMs, now), now);
    // Two frames within one millisecond would divide by zero below. Such a frame is not counted
    // and causes no tick.
    if (_session.frameSeconds == 0) {
        return;
    }
    // A frame of 20 ms gives 50.
    _session.instantFps = roundToInt(1 / _session.frameSeconds);
    _session.maxFps = std::max(_session.maxFps, _session.instantFps);
    _session.minFps = std::min(_session.minFps, _session.instantFps);
    addToWindow(_session.frameSeconds);
    ++_session.frames;
    _tickCallback();
}

void FPSCounter::addToWindow(double seconds) {
    _session.windowSeconds += seconds;
    ++_session.windowFrames;
    if (_session.windowSeconds > DURATION_USED_FOR_AVG) {
        // One long frame can span several windows, so the whole multiple is closed and the rest
        // carried over. With a duration of 2, for example, 4.5 seconds close 4 and leave 0.5.
        const int closedSeconds = floorToInt(_session.windowSeconds / DURATION_USED_FOR_AVG) * DURATION_USED_FOR_AVG;
        // The frame that closes a window opens the next.
        _session.averageFps = (_session.windowFrames - 1) / closedSeconds;
        _session.windowSeconds -= closedSeconds;
        _session.windowFrames = 1;
    }
}

}
