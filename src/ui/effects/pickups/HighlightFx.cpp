/*
 * Two sparkles run through the same cycle of waiting, growing and fading, the second with a
 * delayed start. step() advances both and takes the sprite off its parent once neither is active.
 * stop() only drops the frame listener, so start() carries on from the same state.
 */
#include "ui/effects/pickups/HighlightFx.h"

#include "ui/effects/FxParts.h"

namespace quarrow::inline ui {
namespace {

constexpr double REST_SCALE = 0.1;
constexpr double GROWTH = 0.3;
constexpr double SPIN = 0.06;
constexpr double FADING_SPIN = 0.075;
constexpr double FADE_STEP = 0.035;

}

/// One sparkle. Its turn is also its clock: it waits below 0, grows up to one radian, and then fades.
class HighlightFx::ShlAnim final : public Image {
public:
    explicit ShlAnim(double radians) : Image(FxParts::texture("highlight"), Smoothing::None), _radians(radians) {
        centerPivot();
        setScale(REST_SCALE);
        setAlpha(0);
    }

    /// False once it has faded away.
    bool turn() {
        if (_radians >= 0) {
            shine();
        }
        // A sparkle that still waits has alpha 0 but is not exhausted, so it counts as active.
        // With a delay of 2 it waits 34 frames at 0.06 radians each.
        const bool active = alpha() > 0 || !_exhausted;
        if (active) {
            _radians += SPIN;
        }
        setRotation(Angle::fromRadians(_radians));
        return active;
    }

private:
    void shine() {
        // Once exhausted, the alpha is no longer taken from the turn, which keeps growing past 1
        // and would undo the fade.
        if (!_exhausted) {
            setAlpha(_radians);
        }
        if (_radians > 1) {
            _exhausted = true;
            _radians += FADING_SPIN;
            setAlpha(alpha() - FADE_STEP);
        }
        setScale(REST_SCALE + alpha() * GROWTH);
    }

    double _radians;
    bool _exhausted = false;
};

void HighlightFx::construct() {
    Sprite::construct();
    setTouchable(false);
    _up = addChild(make<ShlAnim>(0));
    _up->setX(0.6 * _spacing * _up->width());
    _down = addChild(make<ShlAnim>(-_delay));
    _down->setY(_spacing * _down->height());
    start();
}

void HighlightFx::start() {
    on(DisplayEvent::GPU_FRAME, this, &HighlightFx::step);
}

void HighlightFx::stop() {
    off(DisplayEvent::GPU_FRAME, this, &HighlightFx::step);
}

void HighlightFx::step() {
    // Both are turned before the test, since a call inside the condition could be skipped and
    // leave one sparkle standing still.
    const bool upActive = _up->turn();
    const bool downActive = _down->turn();
    if (!upActive && !downActive) {
        stop();
        removeFromParent();
    }
}

}
