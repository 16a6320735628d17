/*
 * Two swirls turn by the same angle, and the upper one also pulses. step() converts the time since
 * the previous frame into radians, passes them to both layers, and lets pulse() read the progress
 * back from the upper one. Touch changes the speed and the scale, while opening() and closure()
 * tween that same scale.
 */
#include "ui/effects/map/Vortex.h"

#include "platform/core/Clock.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/map/Swirl.h"

#include <algorithm>

namespace quarrow::inline ui {
namespace {

constexpr double REST_SCALE = 1.1;
constexpr double TOUCHED_SCALE = 1.2;
constexpr double TOUCHED_SPEED = 2;
constexpr double UP_ALPHA = 0.66;
/// It turns this far in STEP_MS, and never less in a frame.
constexpr double STEP_RADIANS = 0.205;
constexpr double STEP_MS = 16;
constexpr double PULSES_PER_CYCLE = 2;
constexpr double SCALE_TIME = 0.2;

}

void Vortex::construct() {
    Sprite::construct();
    _up = addChild(make<Swirl>());
    _up->setAlpha(UP_ALPHA);
    _down = addChild(make<Swirl>());
    _lastStepMs = Clock::instance().processMs();
    setTouched(false);
    on(DisplayEvent::GPU_FRAME, this, &Vortex::step);
}

void Vortex::setTouched(bool touched) {
    _speed = touched ? TOUCHED_SPEED : 1;
    setScale(touched ? TOUCHED_SCALE : REST_SCALE);
}

void Vortex::step() {
    const std::int64_t now = Clock::instance().processMs();
    const double elapsedMs = std::max(STEP_MS, static_cast<double>(now - std::exchange(_lastStepMs, now)));
    // At 48 ms and touched, this gives 0.205 * 2 * 3 = 1.23 radians.
    const double radians = STEP_RADIANS * _speed * elapsedMs / STEP_MS;
    _up->turn(radians);
    _down->turn(radians);
    pulse();
}

/// The top layer brightens at its full size, and then shrinks to half.
void Vortex::pulse() {
    const double phase = std::fmod(_down->advance() * PULSES_PER_CYCLE, 1);
    const bool brightening = phase < 0.33;
    _down->setScale(brightening ? 1 : (1.66 - phase) * 0.75);
    _down->setAlpha(brightening ? 0.25 + 2.2 * phase : 1);
}

void Vortex::opening() {
    scaleTo(1, 0.2);
}

void Vortex::closure() {
    scaleTo(0.2, 0.25);
}

void Vortex::scaleTo(double scale, double delay) {
    // The lambda reads onComplete when the tween ends, so a callback that is set after opening()
    // or closure() still gets called.
    tween(this).to(prop::scale, scale).delay(delay).over(SCALE_TIME).onComplete({this, [this] { onComplete(); }});
}

// The tweens are killed before the scale is reset, or a running one would overwrite the resting
// scale.
void Vortex::flush() {
    onComplete = {};
    killTweensOf(this);
    setTouched(false);
    setBrightness(0);
}

}
