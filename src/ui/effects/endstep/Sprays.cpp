/*
 * Fills a layer with small images at fixed places, so that an effect can move, scale and fade the
 * whole scatter as one. The caller fetches the textures once with fromPacks() and passes them to
 * each addSpray(), which picks the table and the texture for the kind of spray.
 */
#include "ui/effects/endstep/Sprays.h"

#include "ui/effects/FxParts.h"

#include <span>

namespace quarrow::inline ui {
namespace {

// Position and scale are relative to the layer: a dot at x -372 in a layer scaled to 0.2 shows
// about 74 left of its origin.
struct Particle {
    double x;
    double y;
    double scale;
};

constexpr Particle SMALL_DOTS[]{{-84, -16, 0.7}, {-56, 33, 0.4}, {-51, 36, 0.7}, {-53, -22, 0.4}, {-53, -48, 0.7},
                                {-33, -2, 0.7},  {-9, -62, 0.4}, {-5, -49, 0.7}, {1, -6, 0.7},    {5, 48, 0.7},
                                {23, 65, 0.4},   {6, -70, 0.7},  {25, -48, 0.4}, {32, 4, 0.4},    {46, 11, 0.7}};
constexpr Particle WIDE_DOTS[]{{-372, 94, 1.52},  {-330, -106, 0.9}, {-150, -92, 0.9}, {-106, 60, 0.6}, {56, -104, 0.9},
                               {103, -150, 1.52}, {137, -76, 0.6},   {185, 58, 0.9},   {332, -141, 0.6}};
constexpr Particle HIGHLIGHTS[]{{-97, -46, 0.26}, {-84, 12, 0.33}, {-5, -8, 0.17}, {35, 27, 0.26}, {98, -49, 0.33}};

void scatter(Sprite& layer, std::span<const Particle> particles, const Ref<Texture>& texture) {
    for (const Particle& particle : particles) {
        const auto image = layer.addChild(make<Image>(texture));
        image->setPosition(particle.x, particle.y);
        image->setScale(particle.scale);
    }
}

}

SprayTextures SprayTextures::fromPacks() {
    return {FxParts::texture("dot"), FxParts::texture("highlight")};
}

void addSpray(Sprite& layer, Spray spray, const SprayTextures& textures) {
    // There is no default, so a new kind of spray adds nothing until it gets a case here.
    switch (spray) {
    case Spray::SmallDots:
        return scatter(layer, SMALL_DOTS, textures.dot);
    case Spray::WideDots:
        return scatter(layer, WIDE_DOTS, textures.dot);
    case Spray::Highlights:
        return scatter(layer, HIGHLIGHTS, textures.highlight);
    }
}

}
