/*
 * Turns fractional rectangles into whole pixels, with toPixel limiting extreme values.
 */
#include "platform/render/PixelRect.h"

#include <cmath>

namespace quarrow::inline platform {

PixelRect PixelRect::covering(const Rect& rect) {
    return {toPixel(std::floor(rect.x)), toPixel(std::floor(rect.y)), toPixel(std::ceil(rect.x + rect.width)),
            toPixel(std::ceil(rect.y + rect.height))};
}

PixelRect PixelRect::rounded(const Rect& rect) {
    // Halves go down, so two rectangles sharing an edge at 2.5 both get 2.
    const auto nearest = [](double coordinate) { return toPixel(std::ceil(coordinate - 0.5)); };
    return {nearest(rect.x), nearest(rect.y), nearest(rect.x + rect.width), nearest(rect.y + rect.height)};
}

}
