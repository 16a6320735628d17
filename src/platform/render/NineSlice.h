#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/DrawList.h"

#include <functional>

namespace quarrow::inline platform {

/// Cuts the quads of a stretched object along its grid and moves the pieces so that the corners keep their size.
class NineSlice {
public:
    /// `bounds` and `grid` are in the object's own space, which `toPixels` maps; `stretch` is the object's own scale.
    /// `outer` is the slicing of an ancestor, if there is one, which the pieces then go through.
    NineSlice(const Rect& bounds, const Rect& grid, Point stretch, const Matrix& toPixels, const NineSlice* outer);

    void cut(const QuadVertices& quad, const std::function<void(const QuadVertices&)>& emit) const;
    Point stretch() const { return _stretch; }

private:
    /// The two outer edges and the two grid lines of one direction.
    struct Axis {
        Axis(double first, double firstLine, double lastLine, double last, double stretch);

        double map(double position) const;
        /// The ends of the pieces, as fractions of the way from one position to another.
        std::array<double, 4> cuts(double first, double last) const;

        double start;
        double gridStart;
        double gridEnd;
        double end;
        double borderScale;
    };

    QuadVertices moved(QuadVertices quad) const;

    Axis _horizontal;
    Axis _vertical;
    Point _stretch;
    Matrix _toPixels;
    Matrix _fromPixels;
    const NineSlice* _outer;
};

/// The part of a quad between fractions of its width and height.
QuadVertices partOf(const QuadVertices& quad, const Rect& fractions);

}
