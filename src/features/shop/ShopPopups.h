#pragma once

#include "domain/store/ShopFront.h"

namespace quarrow::inline features {

/// The shop's side of the purchase queue: the throbber and the result popups, asked of the popup factory, and the
/// screen in front.
class ShopPopups final : public ShopFront {
public:
    /// Puts an instance in the ShopFront's place.
    static void install();

    void showThrobber(double timeoutMs) override;
    void hideAllThrobbers() override;
    void showPurchaseSuccess(const Ref<MobileBuyableItemInfo>& good, bool whileAnotherWaits) override;
    void showPurchaseInitiated(bool pending) override;
    void showPurchaseFailed(const Ref<MobileBuyableItemInfo>& good, NoSale why, std::uint64_t sale) override;
    void saleAnswered(std::uint64_t sale) override;
    int screenContext() const override;
    bool isStartGemsAvailable() const override;
    void validateNoAdsVG() override;
};

}
