/*
 * Declares a line sprite whose position is its start and whose reach is held as a stretch and a
 * rotation, so it can be redrawn without a new quad.
 */
#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace quarrow::inline features {

/// A straight line whose thickness lies on the right-hand side of its direction.
class BoardLine final : public Sprite {
public:
    static Ref<BoardLine> create(int x1, int y1, int x2, int y2, Rgb color = 0, double thickness = 1);

    BoardLine(double dx, double dy, Rgb color, double thickness)
        : _quad(make<Quad>(1, thickness, color)), _initialReach{dx, dy} {}

    void lineTo(double dx, double dy);
    double thickness() const { return _quad->height(); }
    void setThickness(double thickness) { _quad->setHeight(thickness); }
    Rgb color() const { return _quad->color(); }
    void setColor(Rgb color) { _quad->setColor(color); }

private:
    void construct() override;

    Ref<Quad> _quad;
    // Holds the constructor's reach until construct() has added the quad and passes it to
    // lineTo().
    Point _initialReach;
};

}
