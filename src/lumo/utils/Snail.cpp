/*
 * Walks straight runs along the edge of what is left of the rectangle, turning after each one and
 * shrinking the side that the run has used up.
 */
#include "lumo/utils/Snail.h"

#include <array>

namespace quarrow::inline lumo {

std::vector<Point> snail(int width, int height, bool directRotation, StartCorner start) {
    // Both in clockwise order, so that a clockwise walk leaves each corner in the direction of the same index.
    const std::array<Point, 4> corners{{{0, 0}, {width - 1.0, 0}, {width - 1.0, height - 1.0}, {0, height - 1.0}}};
    constexpr std::array<Point, 4> DIRECTIONS{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

    const auto corner = static_cast<std::size_t>(start);
    std::size_t heading = (corner + (directRotation ? 1 : 0)) % 4;
    // Starts one step outside the rectangle, so that the first step lands on the corner.
    Point cell = corners[corner] - DIRECTIONS[heading];

    std::vector<Point> cells;
    // Adding 3 modulo 4 turns one direction back.
    for (; width > 0 && height > 0; heading = (heading + (directRotation ? 3 : 1)) % 4) {
        const bool horizontal = DIRECTIONS[heading].y == 0;
        for (int step = 0; step < (horizontal ? width : height); ++step) {
            cell = cell + DIRECTIONS[heading];
            cells.push_back(cell);
        }
        // A 3 by 2 rectangle gives runs of 3, 1 and 2 cells, then no height is left.
        --(horizontal ? height : width);
    }
    return cells;
}

}
