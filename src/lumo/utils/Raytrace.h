#pragma once

#include "platform/core/Geometry.h"

#include <vector>

namespace quarrow::inline lumo {

/// The cells (column, row) that a straight stroke crosses, each sharing a side with the one before. The number of steps
/// comes from the distance without its fraction, so a short stroke may stop before the cell that holds its end.
std::vector<Point> raytrace(Point from, Point to);

}
