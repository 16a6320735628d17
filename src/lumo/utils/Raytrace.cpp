/*
 * Walks from cell to cell, moving sideways while the error is positive and vertically otherwise,
 * ties included.
 */
#include "lumo/utils/Raytrace.h"

#include "platform/core/Numbers.h"

#include <cmath>

namespace quarrow::inline lumo {

std::vector<Point> raytrace(Point from, Point to) {
    const int dx = toInt32(std::abs(to.x - from.x));
    const int dy = toInt32(std::abs(to.y - from.y));
    const int stepX = to.x > from.x ? 1 : -1;
    const int stepY = to.y > from.y ? 1 : -1;

    std::vector<Point> cells;
    Point cell{std::floor(from.x), std::floor(from.y)};
    int error = dx - dy;
    // From (0.5, 0.5) to (2.5, 1.5), dx is 2 and dy is 1, which gives four cells: (0,0), (1,0),
    // (1,1), (2,1).
    for (int count = 1 + dx + dy; count > 0; --count) {
        cells.push_back(cell);
        if (error > 0) {
            cell.x += stepX;
            error -= 2 * dy;
        } else {
            cell.y += stepY;
            error += 2 * dx;
        }
    }
    return cells;
}

}
