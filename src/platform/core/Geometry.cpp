/*
 * Works out overlaps and unions of rectangles from their edges, and builds, applies and inverts
 * affine transforms.
 */
#include "platform/core/Geometry.h"

#include <algorithm>

namespace quarrow::inline platform {

Rect Rect::intersection(const Rect& other) const {
    // Rectangles apart give a negative size: spans 0 to 10 and 20 to 30 yield left 20 and width
    // -10, which counts as empty.
    const Rect common = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                  std::min(bottom(), other.bottom()));
    return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    if (empty() || other.empty()) {
        return empty() ? other : *this;
    }
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

Matrix Matrix::rotation(Angle angle) {
    const double cosine = std::cos(angle.radians());
    const double sine = std::sin(angle.radians());
    return {cosine, sine, -sine, cosine, 0, 0};
}

Rect Matrix::apply(const Rect& rect) const {
    const Point corner = apply(rect.topLeft());
    // The two sides are transformed without the translation. A quarter turn of a 4 by 2 rectangle
    // at the origin gives across (0, 4) and down (-2, 0), so the bounds start at (-2, 0) and
    // measure 2 by 4.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverted() const {
    const double det = determinant();
    if (det == 0) {
        return {0, 0, 0, 0, 0, 0};
    }
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}
