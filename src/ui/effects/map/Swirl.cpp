/*
 * A wave image turns while dots travel along fixed spokes towards its centre, all driven by the
 * angle passed to turn(). construct() pairs the dots with the spoke table by index, and
 * restartRays() relies on that same order. When the angle left in the cycle runs out, the dots go
 * back to their starting values.
 */
#include "ui/effects/map/Swirl.h"

#include "ui/effects/FxParts.h"

#include <algorithm>

namespace quarrow::inline ui {
namespace {

constexpr double DOT_SCALE = 0.7;
constexpr Angle FIRST_SPOKE = Angle::fromRadians(-1.1);

struct Spoke {
    /// From the first spoke.
    double degrees;
    double wait;
    /// Where the dot starts, in radii.
    double factor;
    double speed;
};

constexpr Spoke SPOKES[]{{0, 8, 1, 0.15},     {45, 2, 1.15, 0.12}, {90, 4, 0.9, 0.15}, {180, 0, 1.15, 0.1},
                         {225, 3, 0.8, 0.12}, {270, 6, 1, 0.1},    {315, 0, 1, 0.12}};

}

void Swirl::construct() {
    Sprite::construct();
    _body = addChild(FxParts::image("wave"));
    const double radius = std::floor(_body->width() / 2);
    _body->setPivot(radius, radius);
    for (const Spoke& spoke : SPOKES) {
        const auto dot = addChild(FxParts::centeredImage("dot"));
        dot->setScale(DOT_SCALE);
        _rays.push_back({dot, Point::polar(radius, FIRST_SPOKE + Angle::fromDegrees(spoke.degrees)), spoke.speed});
    }
    restartRays();
}

void Swirl::turn(double radians) {
    _limit -= radians;
    // This is taken before the cycle wraps, so the step that ends a cycle reports 1.
    _advance = std::clamp((CYCLE - _limit) / CYCLE, 0.0, 1.0);
    _body->setRotation(_body->rotation() + Angle::fromRadians(radians));
    if (_limit <= 0) {
        // After time away, one step spans many cycles.
        _limit = std::fmod(_limit, CYCLE) + CYCLE;
        restartRays();
    }
    for (Ray& ray : _rays) {
        ray.turn(radians);
    }
}

// A restart may cut a dot short: the first spoke waits 8 radians and needs 1 / 0.15, about 6.7, to
// reach the centre, but a cycle has only about 12.6.
void Swirl::restartRays() {
    for (std::size_t index = 0; Ray & ray : _rays) {
        const Spoke& spoke = SPOKES[index++];
        ray.wait = spoke.wait;
        ray.factor = spoke.factor;
        ray.dot->setVisible(false);
    }
}

void Swirl::Ray::turn(double radians) {
    dot->setVisible(wait <= 0 && factor > 0);
    if (wait > 0) {
        wait -= radians;
    } else if (factor > 0) {
        dot->setPosition(toRim * factor);
        factor -= speed * radians;
    }
}

}
