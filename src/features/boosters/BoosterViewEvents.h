/*
 * Declares the names of the booster events, each carrying the view of the booster concerned; a
 * forward declaration of that class is enough here, so its full header is not pulled in.
 */
#pragma once

#include "platform/events/Event.h"

namespace quarrow::inline features {
class BoosterView;
}

/// Boosters: the booster's view that was used.
namespace quarrow::GameEvent {

inline constexpr EventType<Ref<BoosterView>> BOOSTER_CLICKED_EVENT{"booster_clicked_event"};
inline constexpr EventType<Ref<BoosterView>> BOOSTER_ANIMATE_EVENT{"booster_animate_event"};
inline constexpr EventType<Ref<BoosterView>> BOOSTER_ACTION_SOLVE{"booster_action_solve"};
inline constexpr EventType<Ref<BoosterView>> BOOSTER_ACTION_SELECTOR{"booster_action_selector"};
inline constexpr EventType<Ref<BoosterView>> BOOSTER_ACTION_SELECTOR_OK{"booster_action_selector_ok"};

}
