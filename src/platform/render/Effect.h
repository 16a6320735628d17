#pragma once

#include "platform/render/Color.h"

#include <variant>

namespace quarrow::inline platform {

/// A box blur of `width` by `height` pixels, run `passes` times.
struct BlurEffect {
    double width = 0;
    double height = 0;
    int passes = 1;

    bool operator==(const BlurEffect&) const = default;
};

/// A blurred, one-colour copy of the outline, laid beneath the picture or, when `inner`, along the inside of its edge.
struct HaloEffect {
    BlurEffect blur;
    Rgb color = 0;
    double alpha = 1;
    double strength = 1;
    double offsetX = 0;
    double offsetY = 0;
    bool inner = false;

    bool operator==(const HaloEffect&) const = default;
};

/// What a filter does to a finished picture, in the pixels of that picture.
using Effect = std::variant<ColorMatrix, BlurEffect, HaloEffect>;

}
