#pragma once

#include <cstdint>

namespace quarrow::inline platform {

struct ColorTransform;
class Tween;

/// The glow that a tween ends with.
struct GlowLook {
    std::uint32_t color = 0xFFFFFF;
    double alpha = 1;
    double blur = 6;
    double strength = 2;
};

// What TweenBuilder's colour operations come down to. The tween's target is a display object.
void addColorTransformTracks(Tween& tween, const ColorTransform& end);
void addTintTracks(Tween& tween, std::uint32_t color, double amount);
void addGlowTracks(Tween& tween, const GlowLook& end);
void addGlowRemovalTracks(Tween& tween);

}
