#pragma once

#include "platform/core/Ref.h"

namespace quarrow::inline platform {
class EventDispatcher;
}

namespace quarrow::inline domain {

class IInAppPurchase;

namespace StoreSetUp {

/// Milliseconds from the set-up to the first request for the purchases that the store still holds.
inline constexpr double RestoreDelay = 5000;

/// Builds the purchase queue, the catalogue and the promotions, once in a run. The dispatcher is the context's.
void install(const Ref<IInAppPurchase>& backend, const Ref<EventDispatcher>& dispatcher);

/// Fills the game data's promotions in the current language, unless they are filled already.
void loadPromotions();

}

}
