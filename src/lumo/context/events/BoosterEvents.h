#pragma once

#include "platform/events/Event.h"

namespace quarrow::inline features {
class BoosterView;
}

namespace quarrow::inline lumo {

struct BoosterReward {
    int vgType = 0;
    /// The booster's id.
    int type = 0;
    int quantity = 0;
};

/// Boosters.
namespace GameEvent {

inline constexpr EventType<Ref<BoosterView>> BOOSTER_CLICKED_EVENT{"booster_clicked_event"};
inline constexpr EventType<Ref<BoosterView>> BOOSTER_ANIMATE_EVENT{"booster_animate_event"};
/// The booster's id.
inline constexpr EventType<int> BOOSTER_INVENTORY_CHANGED{"booster_inventory_changed"};
inline constexpr EventType<BoosterReward> BOOSTER_INVENTORY_REWARD{"booster_inventory_reward"};
inline constexpr EventType<Ref<BoosterView>> BOOSTER_ACTION_SOLVE{"booster_action_solve"};
/// The booster's value: how many times the solution blinks.
inline constexpr EventType<int> BOOSTER_ACTION_SONAR{"booster_action_sonar"};
inline constexpr EventType<Ref<BoosterView>> BOOSTER_ACTION_SELECTOR{"booster_action_selector"};
inline constexpr EventType<Ref<BoosterView>> BOOSTER_ACTION_SELECTOR_OK{"booster_action_selector_ok"};
inline constexpr EventType<> LAUNCH_BOOSTER_ACTION_SELECTOR_OK{"launch_booster_action_selector_ok"};
/// The booster's id.
inline constexpr EventType<int> BOOSTER_BOUGHT{"booster_bought"};

}

}
