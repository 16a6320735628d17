/*
 * A glow swells and fades while five flares fly outwards from it. step() picks one of two phases
 * by the frame count and applies its changes to the current scales and alphas, so the look at a
 * frame depends on the frames before it. The flares' distance is instead worked out from the
 * count.
 */
#include "ui/effects/pickups/DooberConsumeFx.h"

#include "ui/effects/FxParts.h"

namespace quarrow::inline ui {
namespace {

constexpr int FRAMES = 50;
constexpr int SWELL_FRAMES = 12;

/// What one frame does.
struct Phase {
    double glowGrowth;
    double glowAlpha;
    double flareAlpha;
};
// Twelve swelling frames raise the glow's alpha from 0.2 to 0.62, and fading at 0.05 a frame then
// uses that up in 13 more.
constexpr Phase SWELLING{1.035, 0.035, 0};
constexpr Phase FADING{1.015, -0.05, -0.04};

struct Spoke {
    double radians;
    double scale;
};
constexpr Spoke SPOKES[]{{-3, 0.2}, {-1.65, 0.15}, {-0.35, 0.1}, {0.5, 0.2}, {2.2, 0.1}};
constexpr double START_DISTANCE = 4;
constexpr double FLARE_SPEED = 0.45;
constexpr double FLARE_GROWTH = 1.015;

}

void DooberConsumeFx::construct() {
    Sprite::construct();
    setTouchable(false);
    _glow = addChild(FxParts::image("dot"));
    _glow->setPivot(0.4 * _glow->width(), 0.4 * _glow->width());
    _glow->setAlpha(0.2);
    for (const Spoke& spoke : SPOKES) {
        const auto flare = addChild(FxParts::centeredImage("highlight"));
        flare->setSmoothing(Smoothing::None);
        flare->setPosition(Point::polar(START_DISTANCE, Angle::fromRadians(spoke.radians)));
        flare->setScale(spoke.scale);
        _flares.push_back(flare);
    }
    on(DisplayEvent::GPU_FRAME, this, &DooberConsumeFx::step);
}

void DooberConsumeFx::step() {
    const Phase& phase = ++_frame <= SWELL_FRAMES ? SWELLING : FADING;
    _glow->setScale(_glow->scale() * phase.glowGrowth);
    _glow->setAlpha(_glow->alpha() + phase.glowAlpha);
    const double distance = START_DISTANCE + _frame * (FLARE_SPEED + phase.flareAlpha);
    for (const Ref<DisplayObject>& flare : _flares) {
        flare->setAlpha(flare->alpha() + phase.flareAlpha);
        // A flare's direction is kept only in its position, which is rescaled to the new distance.
        // START_DISTANCE must therefore not be 0, or this would divide by a zero length.
        flare->setPosition(flare->position() * (distance / flare->position().length()));
        flare->setScale(flare->scale() * FLARE_GROWTH);
    }
    if (_frame > FRAMES) {
        removeAndDispose();
    }
}

}
