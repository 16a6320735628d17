/*
 * Declares the typed constants under which screen changes and map progress are announced; nothing
 * is sent or handled here. The template argument fixes what a listener receives, and an empty one
 * means that the event itself is the whole message.
 */
#pragma once

#include "platform/events/Event.h"

#include <optional>
#include <vector>

namespace quarrow::inline platform {
class DisplayObject;
}

namespace quarrow::inline lumo {

// A declaration is enough to name the type inside Ref; a listener that calls the box needs its
// full definition.
class IMessageBox;

/// The current screens, first the one entered; none when the event is merely relayed to the GPU stage.
using EnteredScreens = std::optional<std::vector<Ref<DisplayObject>>>;

// SeasonChange{2, 5} means saga 2, season 5. Both fields are ints, so swapping their order would
// still compile.
struct SeasonChange {
    int sagaId = 0;
    int seasonId = 0;
};

}

/// Screens and navigation.
namespace quarrow::GameEvent {

inline constexpr EventType<> LEAVE_SCREEN{"leaveScreen"};
// Test the optional before reading the first screen: a relayed event has no list at all.
inline constexpr EventType<EnteredScreens> ENTER_SCREEN{"enterScreen"};
inline constexpr EventType<> BLUR_RESET{"screenBlurReset"};
inline constexpr EventType<> DISPLAY_SCREEN{"displayScreen"};
inline constexpr EventType<> FORCE_SCREEN_UNLOCK{"forceScreenUnlock"};
inline constexpr EventType<> CHANGE_BONUS{"change_bonus"};
inline constexpr EventType<SeasonChange> CHANGE_SEASON{"change_season"};
inline constexpr EventType<> GO_TO_CURRENT_MAP{"go_to_current_map"};
inline constexpr EventType<> NEW_MAP_FINISHED{"new_map_finished"};
inline constexpr EventType<Ref<IMessageBox>> LANDING_NEW_EPISODE{"landing_new_episode"};
inline constexpr EventType<> MOBILE_CHECK_GATE_AUTO_UNLOCK{"mobileCheckGate"};
inline constexpr EventType<> HP_FORCE_DISPLAY_UPDATE{"hpForceDisplayUpdate"};
inline constexpr EventType<> SAGA_UNLOCKED{"saga_unlocked"};
inline constexpr EventType<> JUST_COMPLETED_ALL_STARS{"just_completed_all_stars"};
inline constexpr EventType<> JUST_COMPLETED_ALL_BONUS_STARS{"just_completed_all_bonus_stars"};
inline constexpr EventType<> TRIGGER_MESSAGE_CENTER{"trigger_messsage_center"};
inline constexpr EventType<> MC_LANDING_COMPLETE{"mcLandingComplete"};
inline constexpr EventType<> MC_DISPLAY{"mcDisplay"};

}
