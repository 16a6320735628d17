/*
 * Turns table rows into catalogue records and ties each record to its product. construct()
 * subscribes credit() to the product's successful purchase, and credit() hands out the rewards,
 * notes them as the last delivery and logs the sale. Promotions act on the same data:
 * attachPromo() changes the shown amount and the first reward together and keeps the plain amount
 * in _mobileBaseAmount until it is restored. Terms stored with a sale take precedence over the
 * current rewards, so a promotion that starts or ends in between does not alter that order.
 */
#include "domain/store/MobileBuyableItemInfo.h"

#include "domain/analytics/AppEventManager.h"
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/Cache.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/PpModel.h"
#include "domain/store/BuyController.h"
#include "domain/store/PromoDataModel.h"
#include "lumo/errors/Warning.h"
#include "lumo/time/Time.h"
#include "platform/core/Numbers.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

/// The rewards are credited before anyone else hears of the delivery.
constexpr int CREDIT_PRIORITY = 100;

MobileReward readReward(const Json& reward) {
    return MobileReward::fromObject(reward, json::text(json::field(reward, MobileReward::FIELD_TYPE)).value_or(""));
}

// Without a promotion, without content or with a ratio of exactly 1, the plain amount stands.
bool raisesAmount(const Ref<PromoData>& promo) {
    if (!promo) {
        return false;
    }
    const auto& content = promo->contentData;
    return content && content->type != PromoContentData::TYPE_NONE && content->priceRatio > 1;
}

}

MobileBuyableItemInfo::MobileBuyableItemInfo(Terms terms)
    : _product(make<BuyableProduct>(std::move(terms.productId), terms.consumable)),
      _rewards(std::move(terms.rewards)),
      _type(terms.type),
      _pricing(terms.pricing),
      _pricingLabel(std::move(terms.pricingLabel)),
      _bypassInGameCurrency(terms.bypassInGameCurrency) {
    _product->displayAmount = std::move(terms.displayAmount);
}

void MobileBuyableItemInfo::construct() {
    _product->on(BuyableProduct::BUY_SUCCESSFUL, this, &MobileBuyableItemInfo::credit, {.priority = CREDIT_PRIORITY});
}

std::vector<MobileReward> MobileBuyableItemInfo::mainRewardOf(const Json& row) {
    if (!json::has(row, FIELD_REWARD)) {
        return {};
    }
    return {readReward(json::field(row, FIELD_REWARD))};
}

Ref<MobileBuyableItemInfo> MobileBuyableItemInfo::fromObject(const Json& row) {
    std::vector<MobileReward> rewards = mainRewardOf(row);
    if (json::has(row, FIELD_REWARDS)) {
        // A "rewards" list replaces the single "reward" instead of adding to it.
        rewards.clear();
        std::ranges::transform(json::field(row, FIELD_REWARDS), std::back_inserter(rewards), readReward);
    }
    auto record = make<MobileBuyableItemInfo>(
        Terms{.type = json::integer(json::field(row, FIELD_TYPE)).value_or(0),
              .productId = json::text(json::field(row, FIELD_PRODUCT_ID)).value_or(""),
              .consumable = !json::has(row, FIELD_CONSUMABLE) || json::truthy(json::field(row, FIELD_CONSUMABLE)),
              .rewards = std::move(rewards),
              .displayAmount = json::text(json::field(row, FIELD_DISPLAY_AMOUNT))});
    // A row without a bill gets 1, so that price ratios are worked out with a number and not with
    // the field's NaN default.
    record->bill = json::number(json::field(row, FIELD_BILL)).value_or(1);
    return record;
}

std::optional<MobileReward> MobileBuyableItemInfo::reward() const {
    return _rewards.empty() ? std::nullopt : std::optional(_rewards.front());
}

// A store order delivers the terms that were written for its sale, whenever it arrives; one sold without them, such
// as on another device, the catalogue's rewards.
void MobileBuyableItemInfo::credit(const SaleAnswer& answer) {
    // Cleared first, so that a delivery that hands out nothing does not leave the previous one on
    // display.
    _lastDelivery.reset();
    // With payment processing off, the sale is only logged: no reward is credited and the product
    // is not marked as processed.
    if (!BuyController::statics().ProcessPayments) {
        logSale();
        return;
    }
    // Only a product with a receipt can have sale terms; one paid in gems has none and gets the
    // record's own rewards.
    const std::optional<SaleTerms> terms =
        _product->receipt() ? BuyController::instance().takeSaleTerms(_product->productId(), answer.tag) : std::nullopt;
    const std::vector<MobileReward> rewards = terms ? terms->rewards : _rewards;
    if (terms && terms->answersPeriod) {
        TamselDataStore::instance().setPeriodicOfferId(*terms->answersPeriod);
    }
    // Terms with an empty reward list still count as a delivery and are marked as processed.
    // Without terms and without rewards, the sale is only logged.
    if (!rewards.empty() || terms) {
        const Ref<PpModel>& balance = BuyController::instance().currentPpBalance();
        const int before = balance ? balance->pp() : 0;
        Delivery delivery{.rewards = rewards};
        for (const MobileReward& reward : rewards) {
            // What is paid for is handed out whole: a booster that is still locked waits for its unlock.
            if (!Cache::instance().reward(reward) && Cache::instance().keep(reward)) {
                delivery.kept.push_back(reward);
            }
            delivery.gems += reward.type() == MobileReward::TYPE_PP ? reward.value() : 0;
        }
        // Measured on the balance itself, which may take less than it is given: 100 gems on a
        // balance that rises by 60 give 60 credited and 40 held. Without a balance, all gems count
        // as credited.
        delivery.creditedGems = balance ? balance->pp() - before : delivery.gems;
        // Stored before buyProcessed(), so that whatever that call sets off can already read this
        // delivery.
        _lastDelivery = std::move(delivery);
        _product->buyProcessed();
    }
    logSale();
}

void MobileBuyableItemInfo::logSale() const {
    AppEventManager::instance().logProductSale(_product->priceValue, _product->currencyCode, _product->productId());
}

// The search goes by type(), so a PromoVgType that is set redirects it. A product without a base
// item id matches promotions for any item.
std::vector<Ref<PromoData>> MobileBuyableItemInfo::runningPromos() const {
    return StaticData::instance().promoData()->filter(
        type(), {.itemType = _product->hasBaseItemId() ? _product->baseItemId() : PromoFilter::ANY_ITEM,
                 .now = Time::universal(),
                 .isNotDisplayType = PromoDisplayData::TYPE_MB});
}

// An attached promotion is returned as it is. If none was attached, or an empty one, the calendar
// is asked again at each call, and the first match is used when several run.
const Ref<PromoData>& MobileBuyableItemInfo::promoData() {
    if (!_promoAttached || !_promoData) {
        const auto promos = runningPromos();
        if (promos.size() > 1) {
            warning("More than one promo is available for product " + _product->productId());
        }
        _promoData = promos.empty() ? nullptr : promos.front();
    }
    return _promoData;
}

// Each raise starts from the plain amount, so promotions do not pile up: 100 gems at a ratio of
// 1.5 become 150, a following ratio of 2 makes 200 and not 300, and an empty promotion brings back
// 100. Fractions are rounded up.
void MobileBuyableItemInfo::attachPromo(const Ref<PromoData>& promo) {
    _promoData = promo;
    _promoAttached = true;
    if (raisesAmount(promo)) {
        if (_mobileBaseAmount == NO_BASE_AMOUNT) {
            _mobileBaseAmount = _product->displayAmountInt();
        }
        setAmount(ceilToInt(_mobileBaseAmount * promo->priceRatio()));
    } else if (_mobileBaseAmount != NO_BASE_AMOUNT) {
        // Restores and forgets the plain amount in one step, so a further call without a raise
        // changes nothing.
        setAmount(std::exchange(_mobileBaseAmount, NO_BASE_AMOUNT));
    }
}

void MobileBuyableItemInfo::setAmount(int amount) {
    _product->displayAmount = std::to_string(amount);
    // Rewards behind the first, such as boosters, keep their values.
    if (!_rewards.empty()) {
        _rewards.front().overrideValue(amount);
    }
}

}
