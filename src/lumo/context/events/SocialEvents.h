/*
 * Declares the events for friends' progress and for achievements that can be shared, with the two
 * records that some of them carry. The OG_SPOT events carry nothing, so their listeners must get
 * any details elsewhere.
 */
#pragma once

#include "platform/events/Event.h"

#include <string>

namespace quarrow::inline lumo {

struct BonusPageStory {
    /// The page's unique id.
    std::string mapId;
    // Stays false unless the sender sets it, so a story built from the id alone counts as not
    // explicitly shared.
    bool explicitlyShared = false;
};

struct SeasonStory {
    /// "main" or "hard".
    std::string sagaType;
    int season = 0;
    bool explicitlyShared = false;
};

}

/// Friends, sharing and the leaderboard.
namespace quarrow::GameEvent {

inline constexpr EventType<> FRIENDS_PROGRESSED{"friend_progressed"};
inline constexpr EventType<> FRIENDS_BONUS_PROGRESSED{"friend_bonus_progressed"};
inline constexpr EventType<> LIKE_STATUS_CHANGED{"like_status_changed"};
inline constexpr EventType<SeasonStory> OG_SEASON_COMPLETED_EVENT{"og_season_completed_event"};
// This event and the next four share one payload type, so only the event tells a listener what
// happened to the page.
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
