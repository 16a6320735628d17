#pragma once

#include "platform/core/Geometry.h"
#include "platform/events/Event.h"

#include <optional>
#include <vector>

namespace quarrow::inline platform {

class DisplayObject;

enum class TouchPhase {
    /// The mouse moves with its left button up.
    Hover,
    Began,
    Moved,
    /// The finger is down, but the event is about another.
    Stationary,
    Ended
};

/// One finger, or the mouse, on the GPU scene.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    /// On the GPU stage, now and at this touch's previous event.
    Point global{};
    Point previousGlobal{};
    /// What was under it when it was pressed; for a hover, what is under it now.
    Ref<DisplayObject> target{};

    Point locationIn(const Ref<DisplayObject>& space) const;
    Point movementIn(const Ref<DisplayObject>& space) const;
    /// Whether its target is the object or lies inside it.
    bool isOver(const Ref<DisplayObject>& object) const;
};

/// Every touch in progress, in the order in which they came.
struct TouchData {
    std::vector<Touch> touches;

    /// The first touch over the object, in the given phase if there is one.
    std::optional<Touch> touchOver(const Ref<DisplayObject>& object, std::optional<TouchPhase> phase = {}) const;
    std::vector<Touch> touchesOver(const Ref<DisplayObject>& object, std::optional<TouchPhase> phase = {}) const;
};

namespace TouchEvent {

/// Bubbles from the target of the touch that changed. An object that a hover has left, or whose touch the classic layer
/// has taken away, gets one more, with no touch over it. To see touches before their targets do, listen on the GPU
/// stage with `{.capture = true}`.
inline constexpr EventType<TouchData> TOUCH{"touch"};

}
}
