#pragma once

#include "platform/display/Image.h"
#include "ui/effects/timeline/ITimelineSpriteItem.h"

namespace quarrow::inline ui {

/// A spark of lost health, which bends upwards and fades. It leaves its timeline on the last frame.
class HpLossFx final : public Image, public ITimelineSpriteItem {
public:
    /// `initFr` is the wait and `duration` the fade, in steps; `a` is the first heading, in radians.
    HpLossFx(int initFr, double x, double y, double a, int duration = 20);

    void turn() override;
    void reset() override { removeFromParent(); }

    /// Below 0 while it waits.
    int frame;

private:
    double _heading;
    int _duration;
};

}
