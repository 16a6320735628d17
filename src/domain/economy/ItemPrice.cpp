/*
 * Pairs the price in force with the price before promotion and decides whether a promotion is on.
 * Both are read from JSON through the price factory. Buying several units or resetting the
 * promotion replaces the price in force with the original one.
 */
#include "domain/economy/ItemPrice.h"

#include "domain/economy/PriceFactory.h"

#include <cmath>

namespace quarrow::inline domain {

Ref<ItemPrice> ItemPrice::fromObject(const Json& object) {
    const auto original = PriceFactory::instance().parseJsonObj(json::field(object, FIELD_ORIGINAL_PRICE));
    const auto price = PriceFactory::instance().parseJsonObj(json::field(object, FIELD_PRICE));
    // An unregistered currency parses to null. That is refused for the price in force, while a
    // null original only means that there is no promotion.
    if (!price) {
        throw std::invalid_argument("An item price needs a price in a known currency");
    }
    return make<ItemPrice>(price, original);
}

Ref<ItemPrice> ItemPrice::clone() const {
    return make<ItemPrice>(_price->clone(), _originalPrice ? _originalPrice->clone() : nullptr);
}

void ItemPrice::setAmountToBuy(int amount) {
    // From here on both fields refer to the same object, so the new amount changes both.
    if (amount > 1 && _originalPrice) {
        _price = _originalPrice;
    }
    _price->setAmountToBuy(amount);
}

// With 8 in force against an original 10, the lower value decides. At equal values, a bulk ratio
// such as 0.9 still counts unless the original costs 1.
bool ItemPrice::isPromo() const {
    return _originalPrice && (_price->value() < _originalPrice->value() ||
                              (_price->unitValueRatio() != 1 && _originalPrice->value() != 1));
}

void ItemPrice::resetPromo() {
    // Needs an original price. A ratio that is not a number is kept, because 1 would make the
    // price purchasable in several units.
    if (!std::isnan(_originalPrice->unitValueRatio())) {
        _originalPrice->setUnitValueRatio(1);
    }
    // The clone copies the ratio, so the ratio has to be set first.
    _price = _originalPrice->clone();
}

}
