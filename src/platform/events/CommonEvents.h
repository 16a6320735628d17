#pragma once

#include "platform/events/Event.h"

/// Events that all sorts of objects send.
namespace quarrow::inline platform::CommonEvent {

inline constexpr EventType<> COMPLETE{"complete"};
inline constexpr EventType<> CHANGE{"change"};

}
