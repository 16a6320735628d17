#pragma once

#include "platform/events/Event.h"

namespace quarrow::inline lumo {

/// How a grid ended. The numbers are those of the analytics records.
enum class LoseType { None, Health, Time, Quit, Retry, RetryFue, RetryFueForced };

struct GameEnded {
    bool win = false;
    LoseType loseType = LoseType::None;
    /// It was the last grid of its step.
    bool lastGrid = false;
};

struct GameFrozen {
    /// The whole seconds of freeze that are left.
    int delay = 0;
    bool isBooster = false;
};

/// Which prompts a pause in play calls for.
struct Inactivity {
    bool tutoHand = false;
    bool boosterPrompt = false;
};

struct HealthKitBought {
    int hpGain = 0;
    bool fromRetry = false;
};

}

/// The play of a grid.
namespace quarrow::GameEvent {

/// The change of the grid's health, negative for damage.
inline constexpr EventType<int> DPS_EVENT{"dpsEvent"};
inline constexpr EventType<> MAX_DPS_EVENT{"mapDpsEvent"};
/// The shields added, or -1 for one that has absorbed damage.
inline constexpr EventType<int> SHIELD_DPS_EVENT{"shieldDpsEvent"};
inline constexpr EventType<> TIME_BONUS_EVENT{"timeBonusEvent"};
inline constexpr EventType<> GAME_PAUSE{"gamePause"};
inline constexpr EventType<> GAME_RESUME{"gameResume"};
inline constexpr EventType<> GAME_HIDE{"gameHide"};
inline constexpr EventType<> GAME_SHOW{"gameShow"};
inline constexpr EventType<> GAME_STARTED_EVENT{"game_started"};
inline constexpr EventType<GameEnded> GAME_ENDED_EVENT{"game_ended"};
inline constexpr EventType<> GAME_SUSPENDED_EVENT{"game_suspended"};
inline constexpr EventType<GameFrozen> GAME_FROZEN_EVENT{"game_frozen_event"};
inline constexpr EventType<> GAME_UNFROZEN_EVENT{"game_unfrozen_event"};
inline constexpr EventType<> GAME_RESTARTING_EVENT{"game_restarting_event"};
inline constexpr EventType<> GAME_PROGRESS_RECOMPUTE{"game_progress_recompute"};
inline constexpr EventType<> GAME_GRID_RESET{"game_grid_reset"};
inline constexpr EventType<> GAME_GRID_QUIT{"game_grid_quit"};
inline constexpr EventType<> TRIGGER_END_STEP{"trigger_end_step"};
inline constexpr EventType<> TRIGGER_GRID_TRANSITION{"grid_transition"};
inline constexpr EventType<> HURRY_UP{"hurryup"};
inline constexpr EventType<Inactivity> INACTIVITY{"inactivity"};
/// Whether the out-of-lives popup was opened for a retry.
inline constexpr EventType<bool> NO_HP_GIVE_UP{"no_hp_give_up"};
inline constexpr EventType<HealthKitBought> HK_BOUGHT{"hk_bought"};

}
