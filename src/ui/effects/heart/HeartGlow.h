#pragma once

#include "platform/display/Image.h"
#include "ui/effects/timeline/ITimelineSpriteItem.h"

namespace quarrow::inline ui {

/// A soft dot that waits, then fades in and out while it drifts. It waits only after a reset.
class HeartGlow : public Image, public ITimelineSpriteItem {
public:
    /// `initFr` is the wait in steps; `inY` and `outY` are the drift of a step while it fades in and out.
    HeartGlow(int initFr, double x, double y, double inY = 0, double outY = 0);

    void turn() override;
    void reset() override;

    /// Below 0 while it waits.
    int frame = 0;
    int fadeDuration = 20;

private:
    int _delay;
    double _startY;
    double _inY;
    double _outY;
};

}
