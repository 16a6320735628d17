/*
 * Holds the grid types as plain integers and the sync point names as text; being inline constants,
 * each is one object for the whole program however many sources include the header.
 */
#pragma once

/// The grid types, and the names that sync points go by.
namespace quarrow::inline domain::SessionModelDefs {

// The preliminary types are 0, 3, 4 and 5, with the star and treasure grids in between, so one
// comparison such as type >= 3 does not pick them all out: it misses 0.
inline constexpr int GRID_PRELIMINARY_RANDOM = 0;
inline constexpr int GRID_STAR = 1;
inline constexpr int GRID_TREASURE = 2;
inline constexpr int GRID_PRELIMINARY_PIXEL_ART = 3;
inline constexpr int GRID_PRELIMINARY_SUBSTITUTED_STRAIGHT = 4;
inline constexpr int GRID_PRELIMINARY_SUBSTITUTED_INVERSE = 5;

// These are character pointers, so == on two of them compares addresses; a name read or built at
// run time has to be compared by its text.
inline constexpr const char* STATE_LANDING = "landing";
inline constexpr const char* STATE_BONUS_MAP_LOADING = "bonus_map_loading";
// The text does not follow the constant's name: this state goes by data_loading.
inline constexpr const char* STATE_MOBILE_LANDING = "data_loading";
inline constexpr const char* STATE_MESSAGE_CENTER = "message_center";
inline constexpr const char* STATE_MAP_LOADING = "map_loading";
inline constexpr const char* STATE_START_GRID = "start_grid";
inline constexpr const char* STATE_END_GRID = "end_grid";
inline constexpr const char* STATE_END_BONUS_GRID = "end_bonus_grid";
inline constexpr const char* STATE_BOOSTER_USE = "booster_use";
inline constexpr const char* STATE_BOOSTER_BOUGHT = "booster_bought";
inline constexpr const char* STATE_BOOSTER_UNLOCKED = "booster_unlocked";
inline constexpr const char* STATE_TREASURE_FOUND = "treasure_found";
inline constexpr const char* STATE_LEVEL_REACHED = "level_reached";
inline constexpr const char* STATE_LEVEL_COMPLETED = "level_completed";
inline constexpr const char* STATE_LEVEL_MASTERED = "level_mastered";
inline constexpr const char* STATE_MAP_UNLOCKED = "map_unlocked";
inline constexpr const char* STATE_BONUS_MAP_UNLOCKED = "bonus_map_unlocked";
inline constexpr const char* STATE_FRIEND_PASSED = "friend_passed";
inline constexpr const char* STATE_MAP_COMPLETED_OG = "map_completed_og";
inline constexpr const char* STATE_GRID_COMPLETED_OG = "grid_completed_og";
inline constexpr const char* STATE_GRID_EVENT_OG = "grid_event_og";
inline constexpr const char* STATE_SEASON_COMPLETED_OG = "season_completed_og";
inline constexpr const char* STATE_BONUS_OG = "bonus_og";
inline constexpr const char* STATE_FRIEND_BEATEN = "friend_beaten";
// Has the same text as STATE_FRIEND_BEATEN, so code that gets only the name cannot tell the two
// apart.
inline constexpr const char* STATE_OPEN_FRIEND_BEATEN = "friend_beaten";
inline constexpr const char* STATE_BOOK_HP_NOTIF = "book_hp_notif";
inline constexpr const char* STATE_VIDEO_ICON_DISPLAYED = "video_icon_displayed";

}
