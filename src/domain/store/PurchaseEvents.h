/*
 * Pairs each store event's name with the type of its payload, so that both are fixed at compile
 * time.
 */
#pragma once

#include "platform/events/Event.h"

namespace quarrow::inline domain {
// Only declared here; code that opens a payload has to include the type's own header.
class BuyableProduct;
class BuyMediatorItem;
class MobileReward;
}

/// The store, offers and rewards: what is bought, restored or handed out.
namespace quarrow::GameEvent {

inline constexpr EventType<Ref<BuyMediatorItem>> BUY_EVENT{"buy_event"};
inline constexpr EventType<Ref<BuyableProduct>> RESTORE_EVENT{"restore_event"};
inline constexpr EventType<Ref<BuyableProduct>> REGISTER_CURRENT_PURCHASE{"register_current_purchase"};
inline constexpr EventType<MobileReward> VIRALITY_REWARDED{"virality_rewarded"};
inline constexpr EventType<MobileReward> MANUALLY_ACCEPTED_REWARD{"manually_accepted_reward"};

}
