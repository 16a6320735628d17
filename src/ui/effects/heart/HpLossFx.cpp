#include "ui/effects/heart/HpLossFx.h"

#include "ui/effects/FxParts.h"

namespace quarrow::inline ui {
namespace {

constexpr double STRAIGHT_UP = -1.570796;
/// The share of its deviation from straight up that the heading loses in a step.
constexpr double BEND = 0.1;
constexpr double VERTICAL_SPEED = 3;

}

HpLossFx::HpLossFx(int initFr, double x, double y, double a, int duration)
    : Image(FxParts::texture("heartGlow")), frame(-initFr), _heading(a), _duration(duration) {
    setPosition(x, y);
    setVisible(false);
}

void HpLossFx::turn() {
    if (++frame <= 0) {
        return;
    }
    setVisible(true);
    setAlpha(1 - double(frame) / _duration);
    moveBy(std::cos(_heading), VERTICAL_SPEED * std::sin(_heading));
    _heading += (STRAIGHT_UP - _heading) * BEND;
}

}
