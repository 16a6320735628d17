#pragma once

#include "domain/store/MobileBuyableItemInfo.h"

namespace quarrow::inline domain {

/// A catalogue of goods. The game's is `StaticData::instance().buyableModule()`.
class IBuyableModule {
public:
    /// The answers to getProductsFromStore, sent on events().
    static constexpr EventType<> PRODUCTS_RETRIEVED{"products_retreived"};
    static constexpr EventType<> PRODUCTS_ERROR{"products_error"};

    virtual ~IBuyableModule() = default;

    /// The goods of a virtual-good type, in table order.
    virtual BuyableList getBuyableInfos(int virtualGoodType) const = 0;
    /// Fetches the store details that are still missing.
    virtual void getProductsFromStore() = 0;
    /// Has the purchases that the store still holds delivered.
    virtual void getPurchasesFromStore() = 0;
    /// Empty for an id that is not sold.
    virtual Ref<MobileBuyableItemInfo> getBuyableInfoByProductId(std::string_view productId) const = 0;
    /// Attaches the promotions that run now, and works out the percentages on the gem packs.
    virtual void refreshModulePromo() = 0;

    virtual EventDispatcher& events() = 0;
};

/// The gem packs of the game's catalogue, smallest first; by default only those whose price is known.
BuyableList sortOffersPerPrice(bool removeProductsWithoutPrice = true);

}
