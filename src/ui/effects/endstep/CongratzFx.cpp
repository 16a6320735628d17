/*
 * Builds a burst from a flare in the given colour, five particle layers and a wheel of rays, and
 * leaves playing and removal to FlareBurst.
 */
#include "ui/effects/endstep/CongratzFx.h"

#include "ui/effects/FxParts.h"
#include "ui/effects/endstep/Flare.h"
#include "ui/effects/timeline/AlgebraicImage.h"

namespace quarrow::inline ui {
namespace {

// The fade ends with the burst: at ratio 1 it has reached (1 - 0.83) * 5.88, just about 1.
constexpr FlareCourse FLARE{.grownAt = 0.15, .growth = {5.4, 6.2}, .fadesFrom = 0.83, .fadeRate = 5.88};
constexpr Motion WHEEL{8, -2, Algebraic::compose({0.2, 1, 1, 0}, 0.1, 1),
                       Algebraic::compose({0.58, 1, 1, 0.32}, 0.1, 1)};

}

CongratzFx::CongratzFx(Rgb color) : FlareBurst(LONG_FRAMES, LONG_OPTIONS), _color(color) {}

void CongratzFx::construct() {
    FlareBurst::construct();
    addFlare(FxParts::texture("flare_body"), _color, FLARE);
    addParticles(SprayTextures::fromPacks(), LONG_TIMING);
    const auto wheel = make<AlgebraicImage>(WHEEL);
    wheel->addChild(FxParts::centeredImage("ray_grid"));
    addWheel(wheel);
}

}
