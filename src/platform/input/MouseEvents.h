#pragma once

#include "platform/core/Geometry.h"
#include "platform/events/Event.h"

namespace quarrow::inline platform {

/// What every pointer event of the classic layer carries.
struct MouseData {
    /// On the classic stage.
    Point stage;
    /// In the space of the event's target.
    Point local;
    /// Whether the left button, or the finger, is down.
    bool buttonDown = false;
    int finger = 0;
};

/// The pointer events of the classic layer. They are sent to the object under the pointer, or to the stage when there
/// is none, and all but the two roll events bubble. The first finger gives a touch event and then a mouse event; other
/// fingers give touch events only.
///
/// A press also reaches the GPU scene, unless a listener stops it or its target is a button or listens for clicks.
namespace MouseEvent {

inline constexpr EventType<MouseData> MOUSE_MOVE{"mouseMove"};
inline constexpr EventType<MouseData> MOUSE_DOWN{"mouseDown"};
inline constexpr EventType<MouseData> MOUSE_UP{"mouseUp"};
/// After MOUSE_UP, when the press had the same target.
inline constexpr EventType<MouseData> CLICK{"click"};
/// After MOUSE_UP, to the target of the press when the release had another.
inline constexpr EventType<MouseData> RELEASE_OUTSIDE{"releaseOutside"};

inline constexpr EventType<MouseData> MOUSE_OVER{"mouseOver"};
/// Not sent to an object that has left the stage.
inline constexpr EventType<MouseData> MOUSE_OUT{"mouseOut"};
/// To each object as the pointer enters or leaves it together with its children.
inline constexpr EventType<MouseData> ROLL_OVER{"rollOver"};
inline constexpr EventType<MouseData> ROLL_OUT{"rollOut"};

inline constexpr EventType<MouseData> RIGHT_MOUSE_DOWN{"rightMouseDown"};
inline constexpr EventType<MouseData> RIGHT_MOUSE_UP{"rightMouseUp"};

inline constexpr EventType<MouseData> TOUCH_BEGIN{"touchBegin"};
inline constexpr EventType<MouseData> TOUCH_MOVE{"touchMove"};
inline constexpr EventType<MouseData> TOUCH_END{"touchEnd"};

}
}
