/*
 * Declares the device-store implementation of IInAppPurchase: calls come in through the overrides,
 * and forward() passes an event on to relay().
 */
#pragma once

#include "domain/store/IInAppPurchase.h"

namespace quarrow::inline domain {

/// The backend over the device's store.
class MobileInAppPurchase final : public IInAppPurchase {
public:
    void init(const std::string& key) override;
    void makePurchase(const std::string& productId, bool consumable, const PurchaseContext& context,
                      const std::string& tag) override;
    void getProductsInfo(const ProductIds& productIds) override;
    void getPurchases(const ProductIds& productIds, const ProductIds& furtherIds) override;
    void restorePurchases() override;
    void fetchOwnedProducts() override;
    void removePurchaseFromQueue(const std::string& productId, const std::string& receipt) override;
    void triggerTimeout() override;

private:
    void construct() override;
    void forward(Event& event) { relay(event); }
    void onTransactionRestored(const StoreEvent::Text& productId);

    // Taken from the shared instance when the object is built, so this backend works on the common
    // service and not on one of its own.
    Ref<StoreService> _store = &StoreService::instance();
};

}
