#pragma once

#include "domain/analytics/PurchaseContext.h"
#include "platform/device/StoreService.h"

namespace quarrow::inline domain {

class GenericVirtualGood;

namespace TriggerPpShopEvent {
/// The good for which the player has too few gems.
inline constexpr EventType<Ref<GenericVirtualGood>> EVENT_PP_SHOP{"triggerPPShop"};
}

/// A store backend. It answers with the StoreEvents, and may also send EVENT_PURCHASE_INITIATED and EVENT_PP_SHOP.
class IInAppPurchase : public EventDispatcher {
public:
    using ProductIds = std::vector<std::string>;

    /// The purchase has been started and will be paid later.
    static constexpr EventType<StoreEvent::Text> EVENT_PURCHASE_INITIATED{"evPurchaseInitiated"};

    virtual void init(const std::string& key) = 0;
    /// The store hands the tag back with the purchase's order, or with its refusal.
    virtual void makePurchase(const std::string& productId, bool consumable, const PurchaseContext& context,
                              const std::string& tag) = 0;
    virtual void getProductsInfo(const ProductIds& productIds) = 0;
    /// Asks for the purchases that the store still holds.
    virtual void getPurchases(const ProductIds& productIds, const ProductIds& furtherIds) = 0;
    /// The restore that the player asks for.
    virtual void restorePurchases() = 0;
    /// Asks for the purchases that are paid but not confirmed.
    virtual void fetchOwnedProducts() = 0;
    /// Confirms a delivered purchase.
    virtual void removePurchaseFromQueue(const std::string& productId, const std::string& receipt) = 0;
    /// Ends a pending request for details as failed.
    virtual void triggerTimeout() = 0;

    /// True for the developers' desktop simulator.
    virtual bool isSimulator() const { return false; }
};

}
