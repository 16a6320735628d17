/*
 * Draws an arrow as a line and a separate triangular head. The constructor settles the height of
 * the curve, and construct() draws from that height alone, so the curve and the turn of the head
 * agree.
 */
#include "features/phone/tutorial/ProceduralArrow.h"

#include "platform/display/Graphics.h"

namespace quarrow::inline features {
namespace {

/// The head points down, its tip at its origin.
constexpr double HEAD_WIDTH = 24;
constexpr double HEAD_LENGTH = 20;

}

ProceduralArrow::ProceduralArrow(double w, bool towardsUp, bool horizontal, double thickness, double h, Rgb color)
    : _w(w), _towardsUp(towardsUp), _horizontal(horizontal), _thickness(thickness), _h(h), _color(color) {
    if (_h == -1) {
        _h = _w / 4;
    }
    // Caps the height at half the length: with w 40 and h 30, the arch becomes 20.
    if (_h > _w / 2) {
        _h = _w / 2;
    }
}

void ProceduralArrow::construct() {
    Sprite::construct();
    const double w = _w;
    const double h = _h;
    // The ends lie at s and the bend at h - s: with h 10, an upward arch runs from 10 to 0 and
    // back.
    const double s = _towardsUp ? h : 0;
    Graphics& pen = graphics();
    pen.lineStyle(_thickness, _color);
    Point end;
    if (_horizontal) {
        pen.moveTo(0, s).curveTo(0, h - s, w / 2, h - s).curveTo(w, h - s, w, s);
        end = {w, s};
    } else {
        pen.moveTo(s, 0).curveTo(h - s, 0, h - s, w / 2).curveTo(h - s, w, s, w);
        end = {s, w};
    }
    _head = addChild(make<Sprite>());
    _head->graphics()
        .beginFill(_color)
        .moveTo(0, 0)
        .lineTo(-HEAD_WIDTH / 2, -HEAD_LENGTH)
        .lineTo(HEAD_WIDTH / 2, -HEAD_LENGTH)
        .lineTo(0, 0)
        .endFill();
    _head->setScaleX(HEAD_SCALE);
    _head->setScaleY(HEAD_SCALE);
    _head->setPosition(end);
    double degrees = 0;
    // A curve reaches its end across the arrow's length, a straight line along it, hence the
    // quarter turn.
    if (h == 0) {
        degrees = _horizontal ? -90 : 90;
    }
    if (!_towardsUp) {
        degrees += 180;
    }
    if (!_horizontal) {
        degrees -= 90;
    }
    _head->setRotation(Angle::fromDegrees(degrees));
}

}
