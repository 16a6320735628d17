#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/input/MouseEvents.h"

namespace quarrow::inline ui {

/// Follows drags anywhere on the classic stage, before any shield can stop them.
class FlatPanelSlider final : public EventDispatcher {
public:
    static constexpr EventType<> EV_START{"evStart"};
    static constexpr EventType<> EV_MOVE{"evMove"};
    /// At the release, and also when the pointer leaves the object that it was over.
    static constexpr EventType<> EV_STOP{"evStop"};

    explicit FlatPanelSlider(const Ref<DisplayObject>& refContainer) : _refContainer(refContainer) {}

    /// From the press, in the container's units; y is positive upwards.
    Point delta() const { return _delta; }

    void unregisterListerners();
    void dispose() override;

private:
    void construct() override { awaitPress(); }
    void awaitPress();
    void onPress(const MouseData& mouse);
    void onMove(const MouseData& mouse);
    void onRelease();
    Point locate(const MouseData& mouse) const;

    Weak<DisplayObject> _refContainer;
    Point _refPoint;
    Point _delta;
};

}
