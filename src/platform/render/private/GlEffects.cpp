/*
 * Makes a new texture from a picture by drawing it through shaders, in one pass or several for
 * each effect. A pass creates its target, aims at it and covers it whole, so it never reads the
 * texture it writes. The sources are bound only after the target is made, because making a texture
 * binds it on the active unit. Blurs are worked out at a reduced size, and the pass that uses them
 * stretches them back.
 */
#include "platform/render/private/GlEffects.h"

#include "platform/render/private/GlPipeline.h"

#include <GLES3/gl3.h>

namespace quarrow::inline platform {
namespace {

/// A blur leaves no fine detail, so it is worked out at a size where its box is about this many pixels wide.
constexpr double REDUCED_BOX = 6;

enum class Axis { Horizontal, Vertical };

/// Aims at a new texture, which the shader is to fill.
GlTexture beginPass(GlPipeline& pipeline, Shader shader, int width, int height) {
    // The quad that follows covers every pixel, so the undefined content needs neither clearing
    // nor blending. The shader is chosen after aiming, since its view depends on the area aimed
    // at.
    GlTexture target = pipeline.createTexture(width, height);
    pipeline.aimAt(target, {0, 0, width, height});
    pipeline.blend(Blending::Replace);
    pipeline.use(shader);
    return target;
}

int reducedLength(int length, double box) {
    // A box of 20 gives floor(20 / 6) = 3, so 200 pixels become ceil(66.7) = 67. A box below 12
    // keeps the full length.
    return static_cast<int>(std::ceil(length / std::max(1.0, std::floor(box / REDUCED_BOX))));
}

/// `box` is in the pixels of the original picture, which was `fullLength` long on this axis.
GlTexture blurAlong(GlPipeline& pipeline, const GlTexture& source, Axis axis, double box, int fullLength) {
    const bool horizontal = axis == Axis::Horizontal;
    const int length = reducedLength(fullLength, box);
    const int sourceLength = horizontal ? source.width() : source.height();

    GlTexture target =
        beginPass(pipeline, Shader::Blur, horizontal ? length : source.width(), horizontal ? source.height() : length);
    glUniform2f(pipeline.uniform("axis"), horizontal ? 1 : 0, horizontal ? 0 : 1);
    glUniform1f(pipeline.uniform("extent"), float(sourceLength));
    // The source may be reduced already: when it has 67 of 200 pixels, a box of 20 becomes 6.7.
    glUniform1f(pipeline.uniform("box"), float(box * sourceLength / fullLength));
    pipeline.bind(source, Smoothing::Bilinear);
    pipeline.cover();
    return target;
}

/// May be smaller than the picture, and is empty when the blur is too slight to change anything.
GlTexture blurred(GlPipeline& pipeline, const GlTexture& picture, const BlurEffect& blur) {
    GlTexture result;
    for (int pass = 0; pass < blur.passes; ++pass) {
        if (blur.width > 1) {
            // The length handed on is that of the original picture even when the source is a
            // reduced result, so later passes do not shrink it further.
            result = blurAlong(pipeline, result ? result : picture, Axis::Horizontal, blur.width, picture.width());
        }
        if (blur.height > 1) {
            result = blurAlong(pipeline, result ? result : picture, Axis::Vertical, blur.height, picture.height());
        }
    }
    return result;
}

GlTexture apply(GlPipeline& pipeline, const GlTexture& picture, const ColorMatrix& matrix) {
    GlTexture target = beginPass(pipeline, Shader::Recolor, picture.width(), picture.height());
    pipeline.setColorMatrix(matrix);
    pipeline.bind(picture, Smoothing::None);
    pipeline.cover();
    return target;
}

GlTexture apply(GlPipeline& pipeline, const GlTexture& picture, const BlurEffect& blur) {
    const GlTexture soft = blurred(pipeline, picture, blur);
    GlTexture target = beginPass(pipeline, Shader::Textured, picture.width(), picture.height());
    // Drawing at the picture's size with smoothing stretches a reduced blur back.
    pipeline.bind(soft ? soft : picture, Smoothing::Bilinear);
    pipeline.cover();
    return target;
}

GlTexture apply(GlPipeline& pipeline, const GlTexture& picture, const HaloEffect& halo) {
    const GlTexture soft = blurred(pipeline, picture, halo.blur);
    GlTexture target = beginPass(pipeline, Shader::Halo, picture.width(), picture.height());

    const auto alpha = float(std::clamp(halo.alpha, 0.0, 1.0));
    // Colours are multiplied by alpha beforehand: 128 at alpha 0.5 gives about 0.25.
    const auto channel = [&](int value) { return float(value) / 255 * alpha; };
    glUniform4f(pipeline.uniform("haloColor"), channel(redOf(halo.color)), channel(greenOf(halo.color)),
                channel(blueOf(halo.color)), alpha);
    // An offset in pixels becomes a fraction of the picture, 8 of 200 being 0.04, which fits the
    // reduced blur as well.
    glUniform2f(pipeline.uniform("shift"), float(halo.offsetX / picture.width()),
                float(halo.offsetY / picture.height()));
    glUniform1f(pipeline.uniform("strength"), float(halo.strength));
    glUniform1f(pipeline.uniform("inner"), halo.inner ? 1 : 0);
    glUniform1i(pipeline.uniform("blurred"), 1);
    pipeline.bind(soft ? soft : picture, Smoothing::Bilinear, 1);
    // Unit 0 is bound last and so stays active for the textures made next.
    pipeline.bind(picture, Smoothing::None);
    pipeline.cover();
    return target;
}

}

GlTexture applyEffect(GlPipeline& pipeline, const GlTexture& picture, const Effect& effect) {
    // The type held picks the overload, so a new kind of effect needs an `apply` that takes it.
    return std::visit([&](const auto& one) { return apply(pipeline, picture, one); }, effect);
}

}
