#pragma once

#include "platform/events/Event.h"

namespace quarrow::inline domain {
class BoContinue;
}

/// The play of a grid: a continue bought with gems or earned with a video.
namespace quarrow::GameEvent {

inline constexpr EventType<Ref<BoContinue>> CONTINUE_EVENT{"continue"};
inline constexpr EventType<Ref<BoContinue>> VIDEO_CONTINUE_EVENT{"video_continue"};

}
