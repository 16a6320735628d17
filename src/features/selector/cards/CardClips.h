#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline features {

/// An effect clip of the selector, and where it goes on the classic overlay.
struct CardClip {
    std::string_view symbol;
    Point position;
    double scale = 1;
    double degrees = 0;
    /// It is left on its last frame instead of being removed.
    bool stays = false;
};

/// Plays the clip once, and calls back when it has stopped.
void playCardClip(Sprite& overlay, const CardClip& effect, const Callback<>& done = {});

}
