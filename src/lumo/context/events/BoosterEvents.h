#pragma once

#include "platform/events/Event.h"

namespace quarrow::inline lumo {

struct BoosterReward {
    int vgType = 0;
    /// The booster's id.
    int type = 0;
    int quantity = 0;
};

}

/// Boosters.
namespace quarrow::GameEvent {

/// The booster's id.
inline constexpr EventType<int> BOOSTER_INVENTORY_CHANGED{"booster_inventory_changed"};
inline constexpr EventType<BoosterReward> BOOSTER_INVENTORY_REWARD{"booster_inventory_reward"};
/// The booster's value: how many times the solution blinks.
inline constexpr EventType<int> BOOSTER_ACTION_SONAR{"booster_action_sonar"};
inline constexpr EventType<> LAUNCH_BOOSTER_ACTION_SELECTOR_OK{"launch_booster_action_selector_ok"};
/// The booster's id.
inline constexpr EventType<int> BOOSTER_BOUGHT{"booster_bought"};

}
