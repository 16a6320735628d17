#pragma once

#include "domain/store/BuyController.h"

namespace quarrow::inline domain {

class CanvasBuyableModule;
class MobileBuyableItemInfo;

/// The mobile edition's purchase queue, in which a good that has a price in gems is paid at once, without the store.
class MobileBuyController final : public BuyController {
public:
    MobileBuyController(const Ref<IInAppPurchase>& backend, const Ref<CanvasBuyableModule>& virtualGoods)
        : BuyController(backend), _virtualGoods(virtualGoods) {}

    /// On Android, confirming what is bought for ever would take it away again, so that is left out.
    void confirmBuy(const BuyableProduct& product) override;
    /// Has the desktop simulator report this restore list.
    void fakeRestorePurchase(const std::string& restoreList);

    /// Goods with a price in gems are paid at once.
    bool soldByTheStore(const BuyableProduct& product) const override;

private:
    void settleWithoutTheStore(BuyableProduct& product) override;
    void payWithGems(BuyableProduct& product, const MobileBuyableItemInfo& record);

    Ref<CanvasBuyableModule> _virtualGoods;
};

}
