/*
 * Decodes three built-in pictures into textures of its own and sets up a burst of 60 frames that
 * plays once, with one flare in the given colour and particles that use the dot and the highlight.
 */
#include "ui/effects/map/AppearFx.h"

#include "builtin/BuiltinAssets.h"
#include "platform/files/ImageCodec.h"
#include "ui/effects/endstep/Flare.h"

namespace quarrow::inline ui {
namespace {

constexpr int FRAMES = 60;
constexpr FlareCourse FLARE{.grownAt = 0.3, .growth = {2.7, 3.1}, .fadesFrom = 0.3, .fadeRate = 3.3, .goneAfter = 0.6};
constexpr ParticleTiming TIMING{{{{0, 1}, {0.05, 0.75}, {0.13, 0.8}, {0.15, 0.8}, {0.2, 0.9}}}, 1};

Ref<Texture> builtinTexture(const std::string& name) {
    return Texture::fromPixels(decodeImage(builtinAsset("burst/" + name + ".png")));
}

}

AppearFx::AppearFx(Rgb color)
    : FlareBurst(FRAMES, {.once = true}),
      t_body(builtinTexture("flare_body")),
      shine(builtinTexture("highlight")),
      t_dot(builtinTexture("dot")),
      _color(color) {}

void AppearFx::construct() {
    FlareBurst::construct();
    addFlare(t_body, _color, FLARE);
    addParticles({t_dot, shine}, TIMING);
}

void AppearFx::dispose() {
    // The base goes first, while the textures that its flare and particles draw from still exist.
    FlareBurst::dispose();
    for (const Ref<Texture>& texture : {t_body, shine, t_dot}) {
        texture->dispose();
    }
}

}
