#pragma once

#include "platform/events/Event.h"

#include <string>

namespace quarrow::inline lumo {

struct InstantSolve {
    bool mistakes = false;
    bool crosses = false;
    /// Do not check for the win afterwards.
    bool noCheck = false;
};

}

/// The developer tools.
namespace quarrow::GameEvent {

inline constexpr EventType<InstantSolve> INSTANT_ACTION_ALL_SOLVE{"instant_action_all_solve"};
inline constexpr EventType<std::string> DEBUG_TEXT{"cm_dtext"};
/// A developer code, as if it had been typed.
inline constexpr EventType<std::string> CHEAT_AUTO_INPUT{"cheat_ap"};
/// Shows an advertisement of that zone at once.
inline constexpr EventType<int> CHEAT_ADS{"cheat_ads"};
/// Plans the re-engagement reminders anew at once.
inline constexpr EventType<> CHEAT_REENGAGE{"cheat_reengage"};
/// Shows the end-of-step ad, to check its cadence.
inline constexpr EventType<> CHEAT_END_VERIF{"cheat_end_verif_event"};

}
