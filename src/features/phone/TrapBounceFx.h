#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/tween/Timeline.h"

namespace quarrow::inline features {

/// The phone's trap cell breathes: a second-long squash, narrower and taller and back, again and again for as long as
/// the picture stays on the display. The board's idle registry pauses it while the grid is complete.
class TrapBounceFx final : public Timeline {
public:
    static constexpr double HALF_CYCLE = 0.5;
    static constexpr double SQUASH = 0.94;
    static constexpr double STRETCH = 1.03;

    explicit TrapBounceFx(const Ref<DisplayObject>& target) : _target(target), _scale(target->scaleX()) {}

    /// Starts bouncing the trap pictures that the cell picture factory pops in, on the phone.
    static void installOnTraps();

private:
    void construct() override;
    void onCycleEnd();

    Weak<DisplayObject> _target;
    double _scale;
};

}
