#pragma once

#include "platform/core/Callback.h"
#include "platform/events/Event.h"

namespace quarrow::inline lumo {

/// A request for the gem bank.
struct SmartMorePpAdapter {
    bool isGridMode = false;
    int curPp = 0;
    int requiredPp = 0;
};

}

/// The store, offers and rewards.
namespace quarrow::GameEvent {

inline constexpr EventType<> PRODUCTS_PURCHASE_RESTORED{"ppRestored"};
inline constexpr EventType<> PRODUCTS_FETCH_INFOS{"pfInfos"};
/// What to run once the store's products are known.
inline constexpr EventType<Callback<>> HANDLE_PRODUCT_DEPENDENCY{"handle_product_dependency"};
inline constexpr EventType<SmartMorePpAdapter> DISPLAY_PP_SHOP{"display_pp_shop"};
inline constexpr EventType<> DISPLAY_PROMO_MB{"display_promo_mb"};
inline constexpr EventType<> REFRESH_SPECIAL_OFFERS_EVENT{"refresh_special_offers_event"};
inline constexpr EventType<> RADS_BOUGHT_EVENT{"remove_ads_bought"};
inline constexpr EventType<> STARTER_PACK_CANCELLED_EVENT{"starter_pack_cancelled_event"};
inline constexpr EventType<> RATING_ACHIEVEMENT_EVENT{"rating_achievement_event"};

}
