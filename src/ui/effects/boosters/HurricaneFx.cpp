/*
 * Runs six crystals round two centres in opposite directions, in a loop that goes on until stop()
 * takes the whole swirl off its parent.
 */
#include "ui/effects/boosters/HurricaneFx.h"

#include "ui/effects/FxParts.h"

namespace quarrow::inline ui {
namespace {

constexpr int FRAMES = 30;
/// A whole turn in one cycle, so that the loop has no seam.
constexpr Angle STEP = Angle::fromDegrees(12);
constexpr Angle PHASE = Angle::fromDegrees(132);
constexpr double CRYSTAL_SCALE = 0.95;

struct Orbit {
    Point center;
    double radius;
    Angle start;
    Angle step;
};

constexpr Orbit ORBITS[]{
    {{25, 14}, 14.5, {}, STEP},  {{25, 14}, 9, -PHASE, STEP},  {{25, 14}, 6.5, PHASE, STEP},
    {{29, 28}, 14.5, {}, -STEP}, {{29, 28}, 9, -PHASE, -STEP}, {{29, 28}, 6.5, PHASE, -STEP},
};

/// One crystal on its orbit.
class FWheel final : public Image, public ITimelineSpriteItem {
public:
    explicit FWheel(const Orbit& orbit) : Image(FxParts::texture("freezeParticle")), _orbit(orbit) {
        setScale(CRYSTAL_SCALE);
        // Puts the crystal on its orbit before the first turn.
        reset();
    }

    // The image's rotation doubles as its place on the orbit, so turning it from outside would
    // shift the crystal too.
    void turn() override { show(rotation() + _orbit.step); }
    void reset() override { show(_orbit.start); }

private:
    void show(Angle angle) {
        setRotation(angle);
        // At angle 0 the first one stands at (39.5, 14), which is 25 + 14.5 across, and each turn
        // takes it 12 degrees further.
        setPosition(_orbit.center + Point::polar(_orbit.radius, angle));
    }

    Orbit _orbit;
};

}

HurricaneFx::HurricaneFx() : TimelineSprite(FRAMES) {}

void HurricaneFx::construct() {
    TimelineSprite::construct();
    for (const Orbit& orbit : ORBITS) {
        addChild(make<FWheel>(orbit));
    }
}

void HurricaneFx::stop() {
    TimelineSprite::stop();
    removeFromParent();
}

}
