#include "features/board/hud/ClockMask.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quarrow::inline features {
namespace {

constexpr double S = Quartile::SIZE;
constexpr double QUARTER = std::numbers::pi / 2;

/// Where each quarter's sweep begins: at twelve, three, six and nine o'clock.
constexpr std::array<Point, 4> QUARTILE_POSITIONS{{{S, 0}, {2 * S, S}, {S, 2 * S}, {0, S}}};

}

Quartile::Quartile(double startAngle) : Quad(S, S, 0), _startAngle(startAngle) {
    // Vertex 0 is where the starting radius meets the square's edge and vertex 2 the clock's centre; vertices 1 and 3
    // follow the hand. Until it moves, the quad covers nothing.
    setVertexPosition(0, {0, 0});
    setVertexPosition(2, {0, S});
    sweep(0);
    setRotation(Angle::fromRadians(startAngle));
}

void Quartile::sweep(double angle) {
    const double theta = std::clamp(angle - _startAngle, 0.0, QUARTER);
    const double x1 = std::min(S, S * std::sin(theta));
    setVertexPosition(1, {x1, 0});
    setVertexPosition(3, {x1, S - std::min(S, S * std::cos(theta))});
}

void ClockMask::construct() {
    Sprite::construct();
    for (std::size_t i = 0; i < _quartiles.size(); ++i) {
        _quartiles[i] = addChild(make<Quartile>(QUARTER * double(i)));
        _quartiles[i]->setPosition(QUARTILE_POSITIONS[i]);
    }
}

void ClockMask::setProgress(double ratio) {
    const double angle = (1 - ratio) * 4 * QUARTER;
    for (const Ref<Quartile>& quartile : _quartiles) {
        quartile->sweep(angle);
    }
}

}
