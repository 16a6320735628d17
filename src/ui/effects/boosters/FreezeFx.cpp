/*
 * Throws out four crystals once, after a countdown in turns. With autorun off it waits for play(),
 * and at the end the burst leaves its parent.
 */
#include "ui/effects/boosters/FreezeFx.h"

#include "ui/effects/FxParts.h"
#include "ui/effects/timeline/AlgebraicImage.h"

namespace quarrow::inline ui {
namespace {

constexpr int FRAMES = 36;

constexpr Motion crystal(std::initializer_list<double> x, std::initializer_list<double> y, double from, double to,
                         double scale) {
    return {Algebraic::compose(x, from, to), Algebraic::compose(y, from, to),
            Algebraic::compose({1, 1, 1, 0}, from, to), scale};
}

constexpr std::array CRYSTALS{
    crystal({-18, -34, -50}, {0, -6, 31}, 0.14, 0.92, 0.8),
    crystal({-7, -17, -15}, {1, 5, 32}, 0, 0.83, 0.6),
    crystal({6, 32, 38}, {0, -10, 27}, 0.22, 1, 0.8),
    crystal({5, 28, 45}, {-3, -20, -12}, 0, 0.83, 0.5),
};

}

FreezeFx::FreezeFx(int delay, bool autorun)
    : TimelineSprite(FRAMES, {.autorun = autorun, .once = true}), _delay(delay) {}

void FreezeFx::construct() {
    TimelineSprite::construct();
    for (const Motion& motion : CRYSTALS) {
        addChild(make<AlgebraicImage>(motion))->addChild(FxParts::image("freezeParticle"));
    }
}

void FreezeFx::turn() {
    // A delay of 6 passes over five turns and works on the sixth. The count is not set back, so a
    // later run starts without it.
    if (--_delay <= 0) {
        TimelineSprite::turn();
    }
}

void FreezeFx::stop() {
    TimelineSprite::stop();
    removeFromParent();
}

}
