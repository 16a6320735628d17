#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline platform {
class Texture;
}

namespace quarrow::inline ui {

/// The scatters of particles that bursts and stars move as whole layers.
enum class Spray { SmallDots, WideDots, Highlights };

/// The textures that sprays are made of.
struct SprayTextures {
    Ref<Texture> dot;
    Ref<Texture> highlight;

    /// Those of the current packs.
    static SprayTextures fromPacks();
};

void addSpray(Sprite& layer, Spray spray, const SprayTextures& textures);

}
