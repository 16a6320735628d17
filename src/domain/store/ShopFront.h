#pragma once

#include "platform/core/Object.h"

#include <cstdint>

namespace quarrow::inline domain {

class MobileBuyableItemInfo;

/// Why a purchase was not made, as the player is told.
enum class NoSale {
    /// By the store.
    Refused,
    /// The store has not answered in time, and may still sell.
    Unanswered,
    /// The gems would pass the most that the balance holds.
    BeyondTheGemCap,
    /// What the sale owes could not be saved, so the store was not asked.
    Unsaved
};

/// What the purchase queue needs of the screens, popups and offers. This class shows nothing; the shop puts its own
/// in its place with `Runtime::install<ShopFront>`.
class ShopFront : public Object {
public:
    static ShopFront& instance();

    /// The "tthrobber" popup, which hides by itself after the time-out, if there is one (above 0).
    virtual void showThrobber(double /*timeoutMs*/) {}
    virtual void hideAllThrobbers() {}
    /// The "tpsuccess" popup for a good, the same without a good for a purchase that is paid later, and "tpfailed",
    /// which says why. A success that comes while another purchase waits for the store leaves that wait under it.
    virtual void showPurchaseSuccess(const Ref<MobileBuyableItemInfo>& /*good*/, bool /*whileAnotherWaits*/ = false) {}
    virtual void showPurchaseInitiated(bool /*pending*/) {}
    /// `sale` is the number of the sale in this run, for the word that the store has not answered it.
    virtual void showPurchaseFailed(const Ref<MobileBuyableItemInfo>& /*good*/, NoSale /*why*/,
                                    std::uint64_t /*sale*/ = 0) {}
    /// The store has answered the sale at last: the word that it had not goes, shown or waiting.
    virtual void saleAnswered(std::uint64_t /*sale*/) {}

    /// BuyMediatorItem's context code of what is in front. The first that applies counts: the map, the episode
    /// selector, the step intro, the grid under the lose popup, the grid, anything else.
    virtual int screenContext() const;
    virtual bool isStartGemsAvailable() const { return false; }

    /// Makes the player ad-free for good, and sends "remove_ads_bought".
    virtual void validateNoAdsVG();
};

}
