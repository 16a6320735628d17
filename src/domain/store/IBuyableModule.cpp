/*
 * Takes the gem packs from the shared catalogue, drops unpriced ones on request, and orders the
 * rest by gem amount rather than by price.
 */
#include "domain/store/IBuyableModule.h"

#include "domain/economy/VirtualGoodTypes.h"
#include "domain/gamedata/StaticData.h"

namespace quarrow::inline domain {

BuyableList sortOffersPerPrice(bool removeProductsWithoutPrice) {
    BuyableList offers = StaticData::instance().buyableModule()->getBuyableInfos(VirtualGoodTypes::PP_OFFER);
    if (removeProductsWithoutPrice) {
        std::erase_if(offers, [](const auto& offer) {
            const BuyableProduct& product = *offer->buyableProduct();
            // A missing price text counts like an empty one; either text keeps the pack.
            return product.price.value_or("").empty() && product.originalPrice.value_or("").empty();
        });
    }
    std::ranges::stable_sort(offers, {}, [](const auto& offer) { return offer->buyableProduct()->displayAmountInt(); });
    return offers;
}

}
