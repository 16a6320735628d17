/*
 * Turns marketing events into a name, a JSON list of values and matching value names. logAppEvent
 * hands them to the receiver in `delegate()`, which Runtime keeps apart from the manager; the two
 * events about a product's purchase go to logMobileAppEvent instead, which does nothing unless a
 * subclass overrides it. logProductSale takes neither way and only writes a debug line.
 */
#include "domain/analytics/AppEventManager.h"

#include "domain/economy/GenericVirtualGood.h"
#include "domain/economy/ItemPrice.h"
#include "domain/economy/SimplePrice.h"
#include "domain/store/BuyableProduct.h"
#include "lumo/errors/Warning.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

struct Statics {
    AppEventManager::Receiver delegate;
};

// A missing price or amount becomes an empty text, so the list keeps two entries, in step with the
// two names that both callers pass.
Json priceAndGems(const BuyableProduct& product) {
    return Json::array({product.price.value_or(""), product.displayAmount.value_or("")});
}

}

AppEventManager& AppEventManager::instance() {
    return Runtime::get<AppEventManager>();
}

AppEventManager::Receiver& AppEventManager::delegate() {
    return Runtime::get<Statics>().delegate;
}

void AppEventManager::logAppEvent(std::string_view name, const Json& values, const ValueNames& valueNames,
                                  std::string_view platformName) {
    // Calls a copy, so a receiver that replaces the delegate while it runs does not destroy
    // itself.
    if (const Receiver receiver = delegate()) {
        receiver(name, values, valueNames, platformName);
    }
}

void AppEventManager::logInitiatedCheckout(const BuyableProduct& product) {
    logMobileAppEvent("logInitiatedCheckout", priceAndGems(product), {"Price", "PPAmount"}, "INITIATED_CHECKOUT");
}

void AppEventManager::logPurchasedCredits(const BuyableProduct& product) {
    logMobileAppEvent("logPurchasedCredits", priceAndGems(product), {"Price", "PPAmount"}, "PURCHASED_CREDITS");
}

// A price that is not a PpPrice gives a warning instead of an event, and a good without a price
// gives neither.
void AppEventManager::logVgSale(const IBuyable& good) {
    const Ref<ItemPrice> pricing = good.itemPriceClone();
    const Ref<Price> price = pricing ? pricing->price() : nullptr;
    if (price.is<PpPrice>()) {
        logAppEvent("logVgSale", Json::array({good.virtualGoodType(), good.itemId(), price->value()}),
                    {"ContentType", "ContentID", "PPAmount"}, "SPENT_CREDITS");
    } else if (price) {
        warning(fmt::format("vg price not in pp: type {} id {} price {}", good.virtualGoodType(), good.itemId(),
                            price->label()));
    }
}

void AppEventManager::logTutoCompleted(std::string_view contentId) {
    logAppEvent("logTutoCompleted", Json::array({contentId}), {"ContentId"}, "COMPLETED_TUTORIAL");
}

void AppEventManager::logLevelAchieved(std::string_view level) {
    logAppEvent("logLevelAchieved", Json::array({level}), {"Level"}, "ACHIEVED_LEVEL");
}

void AppEventManager::logContentViewed(std::string_view contentType, std::string_view contentId) {
    // Goes out without value names or a platform name, so a receiver has only the order to go by:
    // type, then id.
    logAppEvent("logContentViewed", Json::array({contentType, contentId}));
}

void AppEventManager::logProductSale(double amount, std::string_view currency, std::string_view productId) {
    Log::debug(fmt::format("logProductSale({},{},{})", numberToText(amount), currency, productId));
}

}
