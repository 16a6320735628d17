#pragma once

#include "lumo/context/events/GridEvents.h"
#include "platform/core/Ref.h"
#include "platform/events/Event.h"

#include <optional>
#include <string>
#include <vector>

namespace quarrow::inline domain {

class BoBooster;
class BoStep;
class TuningController;

/// Ids of the persisted analytics context; none for those that the play context saves by default.
using GlobalLogIds = std::optional<std::vector<std::string>>;

struct FillEndGridLogParam {
    /// The player's lives.
    int hpEnd = 0;
    bool won = false;
    LoseType loseCode = LoseType::None;
};

struct BoosterUseLogParam {
    int boosterId = 0;
    /// The grid's tutorial imposes a booster.
    bool isForced = false;
    /// The prompter has just shown this booster, or has launched it.
    bool duringPrompt = false;
    bool fromPrompt = false;
};

struct BoosterEcoLogParams {
    Ref<BoBooster> booster;
    int delta = 0;
};

struct BankActionLogParam {
    /// The sum of 4 for offers in reversed order, 2 for a bank opened for an item and 1 for a special first row.
    int lineupType = 0;
    int payerProfile = 1;
    int boPromoApplied = 0;
    int silentPromoApplied = 0;
    /// The code of the place from which the bank was opened.
    int triggeredFrom = 0;
};

struct BankVideoDataParam {
    bool eligible = false;
    int timesLaunched = 0;
};

/// The check boxes of the feedback popup.
struct FeedbackLogParam {
    bool easy = false;
    bool hard = false;
    bool bug = false;
    bool style = false;
    bool other = false;
};

struct AdDisplayLogParam {
    int zone = 0;
    int format = 0;
    int provider = 0;
};

/// What the game tells the analytics, on the injection context's dispatcher.
namespace LogEvent {

inline constexpr EventType<GlobalLogIds> LOG_SAVE_GLOBAL{"log_save_global"};

// The counters of the grid in play.
inline constexpr EventType<> INIT_IN_GAME{"init_ig_ls"};
inline constexpr EventType<> RETRY_IN_GAME{"retry_ig_ls"};
inline constexpr EventType<> INC_EXTRA_TIME{"inc_et_ls"};
inline constexpr EventType<> INC_MEDIKIT{"inc_med_ls"};

inline constexpr EventType<> MAP_COMPLETED{"map_completed"};

inline constexpr EventType<> END_STEP_INIT{"end_step_init"};
inline constexpr EventType<> END_STEP_RETRY{"end_step_retry"};
inline constexpr EventType<Ref<BoStep>> END_STEP_SET_TYPE{"end_step_set_type"};
inline constexpr EventType<> END_STEP{"end_step"};
inline constexpr EventType<> END_STEP_INC_HP_LOST{"end_step_inc_hp_lost"};

inline constexpr EventType<> END_GRID_INIT{"end_grid_init"};
inline constexpr EventType<Ref<TuningController>> END_GRID_TUNING{"end_grid_tuning"};
/// The booster's id.
inline constexpr EventType<int> END_GRID_USE_BOOSTER{"end_grid_use_booster"};
inline constexpr EventType<> END_GRID_INC_ACTION{"end_grid_inc_action"};
inline constexpr EventType<> END_GRID_INC_BONUS_TIME_USED{"end_grid_inc_bonus_time_used"};
/// The health value of a pick-up, negative for a trap.
inline constexpr EventType<int> END_GRID_INC_DP_FOUND{"end_grid_inc_dp_found"};
inline constexpr EventType<int> END_GRID_INC_DP_USED{"end_grid_inc_dp_used"};
inline constexpr EventType<FillEndGridLogParam> END_GRID_FILL{"end_grid_fill"};

inline constexpr EventType<BoosterUseLogParam> LOG_BOOSTER_USE{"log_booster_use"};
inline constexpr EventType<BoosterEcoLogParams> LOG_BOOSTER_ECO{"boost_eco"};

inline constexpr EventType<BankActionLogParam> LOG_BANK_OPEN{"bank_open"};
inline constexpr EventType<BankActionLogParam> LOG_BANK_CLOSE{"bank_close"};
inline constexpr EventType<BankVideoDataParam> LOG_BANK_SET_VIDEO_DATA{"bank_set_video_data"};
/// These three carry a number of gems.
inline constexpr EventType<int> LOG_BANK_ADD_PP_HOME{"bank_add_pp_home"};
inline constexpr EventType<int> LOG_BANK_ADD_PP_PURCHASE{"bank_add_pp_purchase"};
inline constexpr EventType<int> LOG_PP_ECO{"pp_eco"};
inline constexpr EventType<> LOG_MOBILE_PURCHASE{"pp_purchase"};

/// Whether the player said yes.
inline constexpr EventType<bool> LOG_RECOMMEND_APP{"recommend_app"};
/// 0 rate now, 1 later, 2 no thanks, 3 closed otherwise.
inline constexpr EventType<int> LOG_RATE_APP{"rate_app"};
inline constexpr EventType<FeedbackLogParam> LOG_FEEDBACK_APP{"feddback_app"};
inline constexpr EventType<AdDisplayLogParam> LOG_AD_DISPLAY{"ad_display"};

}

}
