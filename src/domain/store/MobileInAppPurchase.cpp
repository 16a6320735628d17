/*
 * Puts the platform's store service behind the IInAppPurchase interface: calls go down to _store,
 * and the store events subscribed in construct() go to forward(). Restored transactions are the
 * exception and are handled here.
 */
#include "domain/store/MobileInAppPurchase.h"

#include "domain/store/InAppData.h"
#include "domain/store/ShopFront.h"
#include "lumo/utils/System.h"

namespace quarrow::inline domain {

void MobileInAppPurchase::construct() {
    using namespace StoreEvent;
    for (const auto& type : {PURCHASE_ENABLED, PURCHASE_DISABLED, PRODUCT_INFO_RECEIVED, PRODUCT_INFO_ERROR,
                             PURCHASE_SUCCESSFUL, PURCHASE_ERROR, RESTORE_INFO_RECEIVED}) {
        _store->addListener(type, {this, &MobileInAppPurchase::forward});
    }
    _store->on(TRANSACTION_RESTORED, this, &MobileInAppPurchase::onTransactionRestored);
}

void MobileInAppPurchase::onTransactionRestored(const StoreEvent::Text& productId) {
    // The ids of both layouts count, so a purchase made under the tablet id is also recognised on
    // a phone. Other restored products are ignored.
    if (productId == InAppData::NO_ADS_ID || productId == InAppData::PHONE_NO_ADS_ID) {
        ShopFront::instance().validateNoAdsVG();
    }
}

void MobileInAppPurchase::init(const std::string& key) {
    _store->init(key, true);
}

// The consumable flag and the context are not passed on; the store gets only the id and the tag.
void MobileInAppPurchase::makePurchase(const std::string& productId, bool, const PurchaseContext&,
                                       const std::string& tag) {
    _store->makePurchase(productId, tag);
}

void MobileInAppPurchase::getProductsInfo(const ProductIds& productIds) {
    _store->getProductsInfo(productIds);
}

// The ids are ignored, as the restore is not limited to single products.
void MobileInAppPurchase::getPurchases(const ProductIds&, const ProductIds&) {
    _store->restoreWithStalledCheck();
}

void MobileInAppPurchase::restorePurchases() {
    if (System::isIOS()) {
        _store->restoreTransactions();
    } else {
        _store->restoreWithStalledCheck();
    }
}

void MobileInAppPurchase::fetchOwnedProducts() {
    _store->fetchOwnedProducts();
}

void MobileInAppPurchase::removePurchaseFromQueue(const std::string& productId, const std::string& receipt) {
    _store->removePurchaseFromQueue(productId, receipt);
}

void MobileInAppPurchase::triggerTimeout() {
    // Only reports the failure, without product details; the store's own request is not cancelled.
    dispatch(StoreEvent::PRODUCT_INFO_ERROR, std::nullopt);
}

}
