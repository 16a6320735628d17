#pragma once

#include "platform/core/Geometry.h"

namespace quarrow::inline platform {

/// Where an object stands in its parent: moved by minus the pivot, scaled, turned, and put at the position.
struct Placement {
    Point position;
    Point pivot;
    Point scale{1, 1};
    Angle rotation;
    /// How much further than `rotation` the vertical axis is turned. Only a matrix can bring it about.
    Angle shear;

    /// A mirror image is told as a negative horizontal scale where that takes the lesser rotation.
    static Placement of(const Matrix& matrix);
    Matrix matrix() const;
};

}
