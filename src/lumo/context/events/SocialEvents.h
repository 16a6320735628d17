#pragma once

#include "platform/events/Event.h"

#include <string>

namespace quarrow::inline domain {
class BoMap;
}

namespace quarrow::inline features {
class ClassicLeaderBoard;
}

namespace quarrow::inline lumo {

/// An achievement on a map that could be shared.
struct MapStory {
    Ref<BoMap> map;
    bool explicitlyShared = false;
};

struct BonusPageStory {
    /// The page's unique id.
    std::string mapId;
    bool explicitlyShared = false;
};

struct SeasonStory {
    /// "main" or "hard".
    std::string sagaType;
    int season = 0;
    bool explicitlyShared = false;
};

/// Friends, sharing and the leaderboard.
namespace GameEvent {

inline constexpr EventType<Ref<ClassicLeaderBoard>> LEADERBOARD_TRIGGER_RANKIN_ANIM{"tigger_ranking_anim"};
inline constexpr EventType<> FRIENDS_PROGRESSED{"friend_progressed"};
inline constexpr EventType<> FRIENDS_BONUS_PROGRESSED{"friend_bonus_progressed"};
inline constexpr EventType<> LIKE_STATUS_CHANGED{"like_status_changed"};
inline constexpr EventType<MapStory> OG_MAP_COMPLETED_EVENT{"og_map_completed_event"};
inline constexpr EventType<SeasonStory> OG_SEASON_COMPLETED_EVENT{"og_season_completed_event"};
inline constexpr EventType<MapStory> OG_MAP_UNLOCKED_EVENT{"og_map_unlocked_event"};
inline constexpr EventType<BonusPageStory> OG_PAGE_COMPLETED_EVENT{"og_page_completed_event"};
inline constexpr EventType<BonusPageStory> OG_PAGE_FINISHED_EVENT{"og_page_finished_event"};
inline constexpr EventType<BonusPageStory> OG_PAGE_UNLOCKED_EVENT{"og_page_unlocked_event"};
inline constexpr EventType<BonusPageStory> OG_BONUS_BOX_UNLOCKED_EVENT{"og_bonus_box_unlocked_event"};
inline constexpr EventType<BonusPageStory> OG_BONUS_BOX_COMPLETED_EVENT{"og_bonus_box_completed_event"};
inline constexpr EventType<> OG_SPOT_SHARE_BOOSTER_EVENT{"og_spot_share_booster_event"};
inline constexpr EventType<> OG_SPOT_LEVEL_COMPLETED_EVENT{"og_spot_level_completed_event"};
inline constexpr EventType<> OG_SPOT_LEVEL_MASTERED_EVENT{"og_spot_level_mastered_event"};
inline constexpr EventType<> OG_SPOT_LEVEL_PERFECT_EVENT{"og_spot_level_perfect_event"};

}

}
