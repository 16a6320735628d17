/*
 * A burst plays while four shines twinkle at staggered frames around it. construct() makes the
 * burst first, because the texture for the shines is built from the burst's own bitmap. step()
 * gives twinkle() the age of a shine, found by pairing the image with its table entry by index,
 * and at the end finish() tears the effect down.
 */
#include "ui/effects/map/TreasureFx.h"

#include "ui/effects/FxParts.h"
#include "ui/effects/map/AppearFx.h"

#include <algorithm>

namespace quarrow::inline ui {
namespace {

constexpr int LAST_FRAME = 120;
constexpr Rgb FLARE_COLOR = 0xFFFBBB;
constexpr double BURST_SCALE = 0.35;
constexpr Angle SHINE_SPIN = Angle::fromRadians(0.04);
constexpr int SHINE_PEAK_AGE = 20;

struct StarShine {
    int startFrame;
    Point position;
};
constexpr StarShine SHINES[]{{50, {8, 35}}, {61, {19, -13}}, {75, {-45, 9}}, {96, {-15, -37}}};

void twinkle(DisplayObject& shine, int age) {
    // Strength climbs from 0.55 at age 1 to 1.5 at age 20, then falls to 0 at age 50. The scale
    // thus peaks at 0.5.
    const double strength = std::clamp(age < SHINE_PEAK_AGE ? 0.5 + 0.05 * age : 2.5 - 0.05 * age, 0.0, 1.5);
    shine.setVisible(age > 0 && strength > 0);
    if (shine.visible()) {
        shine.setRotation(shine.rotation() + SHINE_SPIN);
        shine.setScale(strength / 3);
        shine.setAlpha(strength);
    }
}

}

void TreasureFx::construct() {
    Sprite::construct();
    _burst = addChild(make<AppearFx>(FLARE_COLOR));
    _burst->setScale(BURST_SCALE);
    // The shines outlast the burst, which releases its own textures.
    _shineTexture = Texture::fromBitmap(*_burst->shine->bitmap());
    for (const StarShine& shine : SHINES) {
        const auto image = addChild(FxParts::roundImage(_shineTexture));
        image->setPosition(shine.position);
        image->setVisible(false);
        _shines.push_back(image);
    }
    on(DisplayEvent::GPU_FRAME, this, &TreasureFx::step);
}

void TreasureFx::step() {
    for (std::size_t index = 0; index < _shines.size(); ++index) {
        twinkle(*_shines[index], _frame - SHINES[index].startFrame);
    }
    if (_frame++ >= LAST_FRAME) {
        finish();
    }
}

void TreasureFx::finish() {
    off(DisplayEvent::GPU_FRAME, this);
    removeFromParent();
    disposeAndReset(_burst);
    disposeAndReset(_shineTexture);
    // The callback runs last, when the effect has left its parent and released the burst and the
    // texture.
    _callback.consume();
}

}
