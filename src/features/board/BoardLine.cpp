/*
 * Draws a straight line as one quad, stretched to the line's length and turned together with its
 * sprite.
 */
#include "features/board/BoardLine.h"

#include "platform/core/Numbers.h"

#include <cmath>

namespace quarrow::inline features {

Ref<BoardLine> BoardLine::create(int x1, int y1, int x2, int y2, Rgb color, double thickness) {
    auto line = make<BoardLine>(x2 - x1, y2 - y1, color, thickness);
    line->setPosition(x1, y1);
    return line;
}

void BoardLine::construct() {
    Sprite::construct();
    addChild(_quad);
    lineTo(_initialReach.x, _initialReach.y);
}

void BoardLine::lineTo(double dx, double dy) {
    // The quad is 1 wide unscaled, so the scale is the length: (3, 4) gives 5.
    _quad->setScaleX(roundHalfUp(Point{dx, dy}.length()));
    setRotation(Angle::fromRadians(std::atan2(dy, dx)));
}

}
