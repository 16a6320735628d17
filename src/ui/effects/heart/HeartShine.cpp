/*
 * Runs a glow and a star from one counter, that of the glow. Each turn() steps the glow first,
 * then derives the glow's size and the star's spin, drift, alpha and size from its frame. reset()
 * puts both back to waiting, and construct() ends with it so that the first wait counts.
 */
#include "ui/effects/heart/HeartShine.h"

#include "ui/effects/FxParts.h"

#include <algorithm>

namespace quarrow::inline ui {
namespace {

constexpr int GLOW_FADE_FRAMES = 9;
constexpr double GLOW_PIVOT = 2;
constexpr double GLOW_START_SCALE = 0.7;
constexpr double GLOW_GROWTH = 0.11;
constexpr double GLOW_MAX_SCALE = 3.3;

constexpr double STAR_PIVOT = 12;
constexpr Angle STAR_SPIN = Angle::fromRadians(0.056);
constexpr double STAR_DRIFT = 0.1;
constexpr int STAR_DRIFT_FRAMES = 30;
constexpr double STAR_FADE_FRAMES = 16;

}

HeartShine::HeartShine(int initFr, double x, double y, double scale)
    : _glow(make<HeartGlow>(initFr, 0, 0)), _star(FxParts::image("heartShine")) {
    setPosition(x, y);
    setScale(scale);
}

void HeartShine::construct() {
    Sprite::construct();
    _glow->fadeDuration = GLOW_FADE_FRAMES;
    addChild(_glow)->setPivot(GLOW_PIVOT, GLOW_PIVOT);
    addChild(_star)->setPivot(STAR_PIVOT, STAR_PIVOT);
    reset();
}

void HeartShine::turn() {
    _glow->turn();
    if (const int frame = _glow->frame; frame >= 0) {
        // The cap is met at frame 24 (0.7 + 2.64 = 3.34), just as the glow has faded out.
        _glow->setScale(std::min(GLOW_MAX_SCALE, GLOW_START_SCALE + GLOW_GROWTH * frame));
        _star->setRotation(_star->rotation() + STAR_SPIN);
        if (frame <= STAR_DRIFT_FRAMES) {
            _star->setAlpha(1);
            _star->moveBy(STAR_DRIFT, STAR_DRIFT);
        } else {
            // The divisor is a double, so the fade is gradual: 0.5 at frame 38 and 0 at frame 46.
            _star->setAlpha(1 - (frame - STAR_DRIFT_FRAMES) / STAR_FADE_FRAMES);
            _star->setPosition(0, 0);
        }
        // From 1.05 when opaque down to 0.5 when faded out.
        _star->setScale(0.5 + 0.55 * _star->alpha());
    }
    // At frame 0 the glow is still hidden, and the star must wait with it.
    _star->setVisible(_glow->visible());
}

void HeartShine::reset() {
    _glow->setScale(GLOW_START_SCALE);
    _glow->reset();
    _star->setRotation({});
    _star->setScale(1);
    _star->setVisible(false);
}

}
