#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace quarrow::inline lumo {
class IntervalTimer;
}

namespace quarrow::inline ui {

/// A plate that counts down to a date, from when it first comes on stage until it is disposed of.
class CountDownView final : public Sprite {
public:
    /// The date is in the unit of Time::universal.
    CountDownView(double endDateTs, const Ref<TextField>& tf, const Ref<DisplayObject>& bgLeft,
                  const Ref<DisplayObject>& bgMid, const Ref<DisplayObject>& bgRight);

    void dispose() override;

private:
    void construct() override;
    void refresh();

    double _endDateTs;
    Ref<TextField> _tf;
    Ref<DisplayObject> _bgMid;
    Ref<IntervalTimer> _interval;
};

}
