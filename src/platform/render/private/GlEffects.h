#pragma once

#include "platform/render/Effect.h"
#include "platform/render/GlTexture.h"

namespace quarrow::inline platform {

class GlPipeline;

/// A new texture of the same size that shows `picture` under the effect.
GlTexture applyEffect(GlPipeline& pipeline, const GlTexture& picture, const Effect& effect);

}
