#pragma once

#include "platform/events/Event.h"

namespace quarrow::inline features {
class ClassicLeaderBoard;
}

/// Friends, sharing and the leaderboard: the leaderboard's view, bubbling.
namespace quarrow::GameEvent {

inline constexpr EventType<Ref<ClassicLeaderBoard>> LEADERBOARD_TRIGGER_RANKIN_ANIM{"tigger_ranking_anim"};

}
