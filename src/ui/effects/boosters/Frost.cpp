/*
 * Shows the ice picture that belongs to the timeline's current frame. shift() has to load the
 * pictures before any is shown.
 */
#include "ui/effects/boosters/Frost.h"

#include "ui/effects/FxParts.h"
#include "ui/effects/timeline/TimelineSprite.h"

#include <algorithm>

namespace quarrow::inline ui {
namespace {

constexpr std::size_t LAST_STAGE = 2;
constexpr int FRAMES_PER_STAGE = 5;
constexpr double BOTTOM = 30;

}

void Frost::shift(int first) {
    for (Ref<Texture>& texture : _textures) {
        texture = FxParts::texture("freeze" + std::to_string(first++));
    }
    show(_stage);
}

void Frost::turn() {
    // Frames 0 to 4 give stage 0, 5 to 9 stage 1, and later ones stage 2.
    const auto due =
        std::min(LAST_STAGE, static_cast<std::size_t>(TimelineSprite::of(*this).currentFrame() / FRAMES_PER_STAGE));
    // A turn never moves the ice against its direction.
    show(_thawing ? std::min(due, _stage) : std::max(due, _stage));
}

void Frost::reset() {
    show(_thawing ? 0 : LAST_STAGE);
}

void Frost::show(std::size_t stage) {
    _stage = stage;
    FxParts::showTexture(*this, _textures.at(stage));
    // The bottom edge stays at 30, whatever the picture's height.
    setPosition(-width() / 2, BOTTOM - height());
}

}
