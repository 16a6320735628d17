#pragma once

#include "platform/events/Event.h"

namespace quarrow::inline ui::ButtonEvent {

/// Bubbles from a button of the GPU scene. Listeners read its `tag` from the event's target.
inline constexpr EventType<> TRIGGERED{"triggered"};

}
