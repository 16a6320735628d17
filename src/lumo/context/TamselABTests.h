#pragma once

#include "lumo/context/ABTestInfo.h"

namespace quarrow::inline lumo {

/// The game's A/B tests: their ids, and what each letter stands for.
namespace TamselABTests {

inline constexpr const char* INIT_HP = "109";
inline constexpr const char* REVERSE_BANK_LINEUP = "68";
inline constexpr const char* PRE_SELECT_FRIENDS = "37";
inline constexpr const char* POCKET_TUNING = "110";
inline constexpr const char* CUTSCENE_DISPLAY = "111";
inline constexpr const char* SMART_GRID_SEED = "112";
inline constexpr const char* SMART_LESS_RET_SELECTOR = "113";
inline constexpr const char* ASK_RATING = "114";
inline constexpr const char* BIGGER_HINTS = "115";
inline constexpr const char* REENGAGE_NOTIF = "116";
inline constexpr const char* PATCH_HIGH_CHURN_PHONE_GRIDS = "119";
inline constexpr const char* POCKET_LEVEL_TUNING = "120";
inline constexpr const char* PHONE_HP_REFILL = "121";
inline constexpr const char* STARTER_GEMS_AVAILABLE = "122";
inline constexpr const char* AVOID_NON_SOLVABLE_FAILURES = "123";
inline constexpr const char* ACTIVATE_GATING = "126";
inline constexpr const char* POCKET_MAX_DP_TUNING = "127";
inline constexpr const char* INCREASE_ADS = "129";
inline constexpr const char* PROMO_ICON_REMOVE_ADS = "130";

/// The tutorial's idle hand shows on the steps below this one.
inline constexpr int idleHandLastStep = 7;

/// Installs the parameters of all the tests.
void init();

/// Throws for a test that the player is not in, unless `noSafeCheck` asks for an empty answer instead.
Ref<ABTestInfo> getAB(std::string_view id, bool noSafeCheck = false);

/// Whether the advertisement just shown is one after which the remove-ads icon appears.
bool showNoAdsIcon();

/// How often interstitials are shown, by the number of maps completed.
int getAdsFactor(int index);

/// Whether the spoken words, which are English only, are played.
bool fueVoice();

}

}
