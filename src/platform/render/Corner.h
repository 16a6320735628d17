#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/Color.h"

#include <array>

namespace quarrow::inline platform {

/// A corner of a quad. Colour and opacity blend from corner to corner, and tint the quad's picture if it has one.
struct Corner {
    Point position;
    Rgb color = 0xFFFFFF;
    double alpha = 1;
};

/// Top left, top right, bottom left, bottom right.
using Corners = std::array<Corner, 4>;

constexpr Corners cornersOf(const Rect& rect, Rgb color = 0xFFFFFF, double alpha = 1) {
    return {{{{rect.x, rect.y}, color, alpha},
             {{rect.right(), rect.y}, color, alpha},
             {{rect.x, rect.bottom()}, color, alpha},
             {{rect.right(), rect.bottom()}, color, alpha}}};
}

}
