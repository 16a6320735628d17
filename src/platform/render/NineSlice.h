#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/DrawList.h"

#include <functional>

namespace quarrow::inline platform {

/// Cuts the quads of a stretched object along its grid and moves the pieces so that the corners keep their size.
class NineSlice {
public:
    /// `bounds` and `grid` are in the object's own space, which `toPixels` maps; `stretch` is the object's own scale.
    NineSlice(const Rect& bounds, const Rect& grid, Point stretch, const Matrix& toPixels);

    void cut(const QuadVertices& quad, const std::function<void(const QuadVertices&)>& emit) const;
    Point stretch() const { return _stretch; }

private:
    /// The two outer edges and the two grid lines of one direction, before and after the move.
    struct Axis {
        Axis(double start, double gridStart, double gridEnd, double end, double stretch);

        double map(double position) const;
        /// The ends of the pieces, as fractions of the way from one position to another.
        std::array<double, 4> cuts(double first, double last) const;

        std::array<double, 4> from;
        std::array<double, 4> to;
    };

    QuadVertices moved(QuadVertices quad) const;

    Axis _horizontal;
    Axis _vertical;
    Point _stretch;
    Matrix _toPixels;
    Matrix _fromPixels;
};

/// The part of a quad between fractions of its width and height.
QuadVertices partOf(const QuadVertices& quad, const Rect& fractions);

}
