/*
 * Supplies the fallback behaviour of the shop front that the runtime hands out, and records the
 * ad-free purchase.
 */
#include "domain/store/ShopFront.h"

#include "domain/persistence/TamselDataStore.h"
#include "domain/store/BuyController.h"
#include "domain/store/BuyMediatorItem.h"
#include "lumo/context/events/StoreEvents.h"
#include "platform/core/Runtime.h"

namespace quarrow::inline domain {

ShopFront& ShopFront::instance() {
    return Runtime::get<ShopFront>();
}

int ShopFront::screenContext() const {
    return BuyMediatorItem::OTHER_CONTEXT;
}

void ShopFront::validateNoAdsVG() {
    // Set before it is announced, so a listener that asks the data store already finds it.
    TamselDataStore::instance().setBoughtVGNoAds(true);
    BuyController::announce(GameEvent::RADS_BOUGHT_EVENT, {});
}

}
