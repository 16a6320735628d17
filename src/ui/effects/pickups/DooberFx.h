#pragma once

#include "platform/display/Sprite.h"
#include "platform/tween/Timeline.h"

namespace quarrow::inline ui {

/// The sparkles of a health pick-up that appears, and its burst when it is taken. The pick-up may own it.
class DooberFx final : public Timeline {
public:
    /// The sparkles go into the container, which holds the pick-up's parent.
    DooberFx(const Ref<Sprite>& container, const Ref<DisplayObject>& doober) : _container(container), _doober(doober) {}

    void dooberAppears();
    /// Hides the pick-up and sends its value to a point of the stage.
    void dooberDpConsumed(int dp, Point globalTarget);

private:
    Point placeInContainer(double shareOfWidth) const;

    Weak<Sprite> _container;
    Weak<DisplayObject> _doober;
};

}
