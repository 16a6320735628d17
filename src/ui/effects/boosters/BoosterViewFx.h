#pragma once

#include "platform/display/Sprite.h"
#include "platform/tween/Timeline.h"

namespace quarrow::inline ui {

class FreezeFx;

/// Shows one use of a booster button. What it adds removes itself, so the caller may drop it.
class BoosterViewFx final : public Timeline {
public:
    /// `badgeWidth` is the width of the amount badge, which sticks out on the button's right.
    BoosterViewFx(const Ref<DisplayObject>& button, double badgeWidth);

    void displayFullHealth();
    void displayShieldFx(Point globalTargetPos);
    /// `gridSize` is 5, 10, 15 or 20.
    void displayRefillFx(int gridSize);
    /// Sends the gained seconds up to the chrono.
    void displayFreezeTimeIncreaseFx(const Ref<DisplayObject>& iclock, int value);

private:
    double centerX() const;
    void addBursts(Sprite& root, const DisplayObject& text, double targetY);
    void startBursts();

    Weak<DisplayObject> _button;
    double _badgeWidth;
    Weak<Sprite> _message;
    /// Those that are waiting to be started.
    std::vector<Weak<FreezeFx>> _bursts;
};

}
