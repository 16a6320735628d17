/*
 * Supplies the parts that bursts share. Subclasses call the add methods while they construct; the
 * particle layers then follow curves built from the layer table and the given timing, while turn()
 * spins the wheel on top of the normal timeline step. stop() takes the whole burst down.
 */
#include "ui/effects/endstep/FlareBurst.h"

#include "ui/effects/endstep/Flare.h"
#include "ui/effects/timeline/AlgebraicImage.h"

namespace quarrow::inline ui {
namespace {

constexpr double FLARE_X = -13;
constexpr Angle WHEEL_SPIN = Angle::fromRadians(0.0055);

struct Layer {
    Spray spray;
    Point position;
    /// Dots are there at once; glints fade in.
    double startAlpha;
    double startScale;
    double endScale;
    // 1.1345 is 65 degrees and 0.8029 is 46, so two layers of the same spray do not coincide.
    double radians;
};

constexpr std::array<Layer, 5> LAYERS{{
    {Spray::WideDots, {-28, -2}, 1, 0.2, 1, 0},
    {Spray::SmallDots, {-15, -6}, 1, 1, 2.6, 0},
    {Spray::SmallDots, {-30, 2}, 1, 0.77, 1.87, 1.1345},
    {Spray::Highlights, {-8, 2}, 0, 0.85, 2.75, 0},
    {Spray::Highlights, {8, -2}, 0, 0.77, 1.78, 0.8029},
}};

}

void FlareBurst::addFlare(const Ref<Texture>& texture, Rgb color, const FlareCourse& course) {
    addChild(make<Flare>(texture, color, course))->setX(FLARE_X);
}

void FlareBurst::addParticles(const SprayTextures& textures, const ParticleTiming& timing) {
    for (std::size_t index = 0; index < LAYERS.size(); ++index) {
        const Layer& layer = LAYERS[index];
        // Windows are matched to layers by position, so both lists must keep the same order.
        const LBound& window = timing.windows[index];
        const auto particles = addChild(make<AlgebraicImage>(
            layer.position.x, layer.position.y, Algebraic::compose({layer.startAlpha, 1, 1, 0}, window.min, window.max),
            Algebraic::compose({layer.startScale, layer.endScale}, 0, timing.spreadAt)));
        particles->setRotation(Angle::fromRadians(layer.radians));
        addSpray(*particles, layer.spray, textures);
    }
}

void FlareBurst::turn() {
    TimelineSprite::turn();
    // A wheel that is a Flare removes itself once its course is over, while `_wheel` still refers
    // to it.
    if (_wheel && _wheel->parent()) {
        _wheel->setRotation(_wheel->rotation() + WHEEL_SPIN);
    }
}

void FlareBurst::stop() {
    // Having no children marks a burst that is already down, so a repeated stop() does nothing.
    if (numChildren() == 0) {
        return;
    }
    TimelineSprite::stop();
    removeAndDisposeChildren();
    removeAndDispose();
}

}
