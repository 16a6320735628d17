#pragma once

#include "platform/core/Geometry.h"

#include <vector>

namespace quarrow::inline lumo {

enum class StartCorner { TopLeft, TopRight, BottomRight, BottomLeft };

/// Every cell of a rectangle as (column, row), spiralling inwards: clockwise, or with `directRotation` anticlockwise.
std::vector<Point> snail(int width, int height, bool directRotation = false, StartCorner start = StartCorner::TopLeft);

}
