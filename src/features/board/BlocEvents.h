#pragma once

#include "platform/events/Event.h"

namespace quarrow::inline features {
class Bloc;
}

/// The play of a grid: the cell that was dug.
namespace quarrow::GameEvent {

inline constexpr EventType<Ref<Bloc>> DIGG{"digg"};
inline constexpr EventType<Ref<Bloc>> POST_DIGG{"post_digg"};

}
