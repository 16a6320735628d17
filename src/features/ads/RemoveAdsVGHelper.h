#pragma once

#include "platform/core/Object.h"

namespace quarrow::inline domain {
class MobileBuyableItemInfo;
}

namespace quarrow::inline features {

/// The store product that removes the ads for good, and whether the player sees ads at all. Buying and restoring it
/// wait up to 30 s for the store's product list behind a throbber.
class RemoveAdsVGHelper {
public:
    /// Gems bought beyond which the player is ad-free.
    static constexpr int PP_THRESHOLD = 30;
    static constexpr double REMOVE_ADS_LOCK_DELAY = 30'000;

    static std::string productId();
    /// The catalogue's good of the product; empty when it is not sold.
    static Ref<MobileBuyableItemInfo> noAdsItemInfo();

    /// The product is owned, or more than 30 gems were bought.
    static bool isStatusRemoveAds();
    /// Not ad-free yet, and an ad has been seen.
    static bool isRemoveAdsBuyable();
    /// The store has not sent the product's details yet.
    static bool isStatusWaitingProducts();
    static bool displayRestorePurchaseButton();

    static void doBuyRemoveAdsVG();
    static void doRestorePurchase();
    /// Makes the player ad-free, and sends "remove_ads_bought".
    static void validateNoAdsVG();
};

}
