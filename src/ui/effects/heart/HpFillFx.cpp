/*
 * Sends eight shines, each with a glow, along cubic curves that begin near the effect's own origin
 * and end around the destination. construct() turns each curve into one polynomial for x and one
 * for y, and leaves the shines at alpha 0 so that nothing shows during the wait. turn() counts its
 * own steps and evaluates both polynomials at the same ratio.
 */
#include "ui/effects/heart/HpFillFx.h"

#include "ui/effects/FxParts.h"

#include <algorithm>

namespace quarrow::inline ui {
namespace {

constexpr double LENGTH = 41;
constexpr double HALO_SCALE = 1.5;

/// A cubic Bezier curve, whose last two points count from the destination.
struct Flight {
    Point start;
    Point swing;
    Point approach;
    Point landing;
};

constexpr Flight FLIGHTS[]{
    {{12, 23}, {200, -500}, {0, -200}, {150, -60}},  {{13, 23}, {300, -500}, {-50, 220}, {0, 20}},
    {{14, 23}, {250, -400}, {-150, 90}, {-70, 30}},  {{14, 23}, {90, -200}, {-200, -10}, {-100, -30}},
    {{12, 25}, {350, -700}, {400, 200}, {130, -40}}, {{13, 26}, {300, -660}, {360, 300}, {50, 15}},
    {{13, 26}, {250, -600}, {40, 300}, {25, 0}},     {{13, 26}, {150, -200}, {-30, -120}, {-100, -50}},
};

}

HpFillFx::HpFillFx(int fr, double x, double y, double destx, double desty)
    : _startStep(fr), _destination{destx, desty} {
    setPosition(x, y);
}

void HpFillFx::construct() {
    Sprite::construct();
    for (const Flight& flight : FLIGHTS) {
        const auto shine = addChild(make<HeartShine>(0, 0, 0, 0));
        shine->setAlpha(0);
        const Point approach = _destination + flight.approach;
        const Point landing = _destination + flight.landing;
        _particles.push_back({shine, shine->addChild(FxParts::roundImage(FxParts::texture("PartGlow"))),
                              Algebraic::compose({flight.start.x, flight.swing.x, approach.x, landing.x}),
                              Algebraic::compose({flight.start.y, flight.swing.y, approach.y, landing.y})});
    }
}

void HpFillFx::turn() {
    // With a start of 10, steps 0 to 9 give a negative ratio and draw nothing, step 10 gives 0,
    // step 51 gives exactly 1 and is still drawn, and step 52 ends the effect.
    const double ratio = (_step++ - _startStep) / LENGTH;
    if (ratio > 1) {
        reset();
    } else if (ratio >= 0) {
        for (auto& [shine, halo, x, y] : _particles) {
            shine->setPosition(x.at(ratio), y.at(ratio));
            shine->setAlpha(1);
            shine->setScale(1);
            shine->turn();
            // The halo is a child of the shine, so the shine's scale multiplies this one. The
            // floor of 1 keeps the halo's own scale from falling below 1.5.
            halo->setScale(HALO_SCALE * std::max(1.0, shine->starScale()));
        }
    }
}

}
