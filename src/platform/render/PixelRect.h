#pragma once

#include "platform/core/Geometry.h"

#include <algorithm>
#include <cstdint>

namespace quarrow::inline platform {

/// A rectangle of whole pixels; `right` and `bottom` lie just outside it.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// The pixels that `rect` touches.
    static PixelRect covering(const Rect& rect);
    /// The pixels whose centres lie in `rect`, so that neighbouring rectangles neither overlap nor leave a gap.
    static PixelRect rounded(const Rect& rect);

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    std::int64_t area() const { return isEmpty() ? 0 : std::int64_t{width()} * height(); }
    Rect toRect() const { return {double(left), double(top), double(width()), double(height())}; }

    PixelRect moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    PixelRect grown(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }

    PixelRect intersection(const PixelRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    PixelRect united(const PixelRect& other) const {
        if (isEmpty() || other.isEmpty()) {
            return isEmpty() ? other : *this;
        }
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    bool operator==(const PixelRect&) const = default;
};

/// Drops the fraction of a coordinate; anything far beyond any screen, and not-a-number, is brought back to a limit.
inline int toPixel(double coordinate) {
    constexpr int LIMIT = 1 << 24;
    return coordinate > LIMIT ? LIMIT : coordinate > -LIMIT ? static_cast<int>(coordinate) : -LIMIT;
}

}
