/*
 * Two images that share one centre play a short flash, timed by a frame counter. construct()
 * places them and subscribes step(), which advances the counter and sets the scales from it, until
 * the last frame removes and disposes of the sprite.
 */
#include "ui/effects/map/StepSparkFx.h"

#include "ui/effects/FxParts.h"

#include <algorithm>

namespace quarrow::inline ui {
namespace {

constexpr Point STAR_CENTER{10.5, 10.5};
constexpr double START_SCALE = 0.5;
constexpr int GROWN_FRAME = 10;
constexpr int GLOW_HELD_FRAME = 15;
constexpr int GLOW_GONE_FRAME = 21;
constexpr int LAST_FRAME = 35;

}

void StepSparkFx::construct() {
    Sprite::construct();
    _spark = addChild(FxParts::image("PinStarFxSpark"));
    _glow = addChild(FxParts::image("PinStarFxClassic"));
    const double pivot = _spark->width() / 2;
    for (const Ref<DisplayObject>& image : children()) {
        image->setPivot(pivot, pivot);
        image->setPosition(STAR_CENTER);
        image->setScale(START_SCALE);
    }
    on(DisplayEvent::GPU_FRAME, this, &StepSparkFx::step);
}

void StepSparkFx::step() {
    if (++_frame < GROWN_FRAME) {
        _spark->setScale(START_SCALE + _frame / 20.0);
        _glow->setScale(_spark->scale());
    } else {
        // The growth joins up here: 0.95 at frame 9, then exactly 1 at frame 10. The glow gets no
        // new scale in this branch, so it holds 0.95 through frame 15.
        _spark->setScale(1 + (_frame - GROWN_FRAME) / 17.0);
    }
    if (_frame > GLOW_HELD_FRAME) {
        _glow->setScale(std::max(0.2, 1 - (_frame - GLOW_HELD_FRAME) / 6.0));
    }
    _glow->setVisible(_frame < GLOW_GONE_FRAME);
    if (_frame >= LAST_FRAME) {
        removeAndDispose();
    }
}

}
