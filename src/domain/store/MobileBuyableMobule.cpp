/*
 * Joins the goods sold for gems and the store's own products into one catalogue. initialize()
 * reads the platform's list, and add() enters each good in the table, in _goods and with the
 * BuyController. getProductsFromStore() collects the products without details in _awaitingInfo;
 * each answer removes one, and the last one leads to announceProducts(). Promotions are refreshed
 * before PRODUCTS_RETRIEVED is sent, so its listeners find amounts and percentages up to date.
 */
#include "domain/store/MobileBuyableMobule.h"

#include "domain/economy/ItemPrice.h"
#include "domain/economy/SimplePrice.h"
#include "domain/store/BuyController.h"
#include "domain/store/DiscountTableHelper.h"
#include "domain/store/InAppData.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/utils/System.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

/// The product's other listeners know its details before the catalogue says that all have come.
constexpr int INFO_PRIORITY = -100;
constexpr double PERCENT = 100;

// The smart layout selects the phone lists, and any system other than iOS gets an Android list.
std::string_view platformList() {
    if (settingsContext().isSmartLayout) {
        return System::isIOS() ? MobileBuyableMobule::FIELD_IPHONE : MobileBuyableMobule::FIELD_ANDROID_PHONE;
    }
    return System::isIOS() ? MobileBuyableMobule::FIELD_IOS : MobileBuyableMobule::FIELD_ANDROID;
}

/// How many more gems the money buys in this pack than in the smallest one outside the sale.
double salePercentage(const MobileBuyableItemInfo& pack, const MobileBuyableItemInfo& smallest) {
    // Compares the price of one gem. If the smallest pack has a plain amount of 10 at a bill of
    // 99, a gem costs 9.9; a pack of 150 at 899 comes to about 5.99, and 9.9 / 5.99 gives 65
    // percent more. The result is rounded down and not allowed below 0.
    const double baseFactor = smallest.bill / smallest.mobileBaseAmount();
    const double factor = pack.bill / pack.buyableProduct()->displayAmountInt();
    return std::max(0.0, std::floor((baseFactor / factor - 1) * PERCENT));
}

void setPercentages(const BuyableList& packs) {
    const bool onSale = std::ranges::any_of(
        packs, [](const auto& pack) { return pack->mobileBaseAmount() != MobileBuyableItemInfo::NO_BASE_AMOUNT; });
    // All packs are registered in a pass of their own, so that apply() never works with only some
    // of them known.
    for (const auto& pack : packs) {
        const BuyableProduct& product = *pack->buyableProduct();
        DiscountTableHelper::registerPack(product.priceValue, product.displayAmountInt());
    }
    for (const auto& pack : packs) {
        const BuyableProduct& product = *pack->buyableProduct();
        // The list arrives sorted by amount, so its front is the smallest pack. An empty list
        // never gets here.
        pack->mobilePromoDisplay = onSale ? salePercentage(*pack, *packs.front())
                                          : DiscountTableHelper::apply(product.priceValue, product.displayAmountInt());
    }
}

}

MobileBuyableMobule::MobileBuyableMobule(const Ref<CanvasBuyableModule>& virtualGoods)
    : SyncModuleBase(InAppData::FIELD), _virtualGoods(virtualGoods) {}

void MobileBuyableMobule::initialize(const Json& data) {
    // Unreadable data leaves the catalogue without store goods and without the error listener.
    if (!isParsable(data)) {
        return;
    }
    for (const Json& row : json::field(parseObject(data), platformList())) {
        add(MobileBuyableItemInfo::fromObject(row));
    }
    BuyController::instance().on(BuyController::PRODUCTS_INFO_ERROR, this, &MobileBuyableMobule::onInfoError);
}

void MobileBuyableMobule::add(const Ref<MobileBuyableItemInfo>& good) {
    // A good whose first reward is gems is priced at that same number: a 50-gem pack gets two
    // PpPrice values of 50. They are set at loading, and a later promotion does not change them.
    if (const auto reward = good->reward(); reward && reward->type() == MobileReward::TYPE_PP) {
        good->setPricing(make<ItemPrice>(make<PpPrice>(reward->value()), make<PpPrice>(reward->value())));
    }
    _table.add(good);
    _goods.push_back(good);
    BuyController::instance().registerProduct(good->buyableProduct());
}

Json MobileBuyableMobule::value() const {
    return _table.toObject();
}

// A type known to the virtual goods is answered from there alone; the two lists are not merged.
BuyableList MobileBuyableMobule::getBuyableInfos(int virtualGoodType) const {
    return _virtualGoods->hasType(virtualGoodType) ? _virtualGoods->getBuyableInfos(virtualGoodType)
                                                   : _table.ofType(virtualGoodType);
}

Ref<MobileBuyableItemInfo> MobileBuyableMobule::getBuyableInfoByProductId(std::string_view productId) const {
    const auto virtualGood = _virtualGoods->getBuyableInfoByProductId(productId);
    const auto storeGood = _table.find(productId);
    // When both catalogues know the id, the virtual good is returned, and the lookup fills in its
    // missing pricing from the store good.
    if (virtualGood && storeGood && !virtualGood->pricing()) {
        virtualGood->setPricing(storeGood->pricing());
    }
    return virtualGood ? virtualGood : storeGood;
}

void MobileBuyableMobule::getProductsFromStore() {
    // A request is still running, and its answer will serve this caller too.
    if (!_awaitingInfo.empty()) {
        return;
    }
    for (const auto& good : _goods) {
        if (const auto& product = good->buyableProduct(); !product->infoReceived()) {
            product->on(BuyableProduct::INFO_RECEIVED, this, &MobileBuyableMobule::onInfoReceived,
                        {.priority = INFO_PRIORITY});
            _awaitingInfo.push_back(product);
        }
    }
    if (_awaitingInfo.empty()) {
        announceProducts();
    } else {
        // Passes a copy, because an answer that arrives during the call removes products from
        // _awaitingInfo.
        BuyController::instance().getInfos(ProductList(_awaitingInfo));
    }
}

void MobileBuyableMobule::onInfoReceived(Event& event) {
    const auto product = event.targetAs<BuyableProduct>();
    product->off(BuyableProduct::INFO_RECEIVED, this);
    // An answer that comes after an error finds the list already cleared, removes nothing and so
    // announces nothing.
    if (std::erase(_awaitingInfo, product) > 0 && _awaitingInfo.empty()) {
        announceProducts();
    }
}

void MobileBuyableMobule::onInfoError() {
    // Emptying the list is what lets getProductsFromStore() start a new request.
    _awaitingInfo.clear();
    dispatch(PRODUCTS_ERROR);
}

void MobileBuyableMobule::announceProducts() {
    refreshModulePromo();
    dispatch(PRODUCTS_RETRIEVED);
}

void MobileBuyableMobule::getPurchasesFromStore() {
    ProductList products;
    for (const auto& good : _goods) {
        products.push_back(good->buyableProduct());
    }
    BuyController::instance().getPurchases(products);
}

void MobileBuyableMobule::refreshModulePromo() {
    if (TamselConfig::instance().isCanvas()) {
        return;
    }
    for (const auto& good : _goods) {
        const auto promos = good->runningPromos();
        // Attaching an empty promotion matters as well: it takes back the raised amount once a
        // sale is over.
        good->attachPromo(promos.empty() ? nullptr : promos.front());
    }
    // Must follow the loop, since the percentages are worked out from the amounts just set. Packs
    // without a known price are left out and keep their earlier percentage.
    setPercentages(sortOffersPerPrice());
}

}
