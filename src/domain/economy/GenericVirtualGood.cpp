/*
 * Answers what a good costs from a shared ItemPrice that may be absent. Callers get a copy of the
 * price, while the currency checks read the original.
 */
#include "domain/economy/GenericVirtualGood.h"

#include "domain/economy/SimplePrice.h"

namespace quarrow::inline domain {

GenericVirtualGood::GenericVirtualGood(int virtualGoodType, const Ref<ItemPrice>& itemPrice, std::string label,
                                       int itemId, bool bypassInGameCurrency)
    : _virtualGoodType(virtualGoodType),
      _itemPrice(itemPrice),
      _label(std::move(label)),
      _itemId(itemId),
      _bypassInGameCurrency(bypassInGameCurrency) {}

Ref<ItemPrice> GenericVirtualGood::itemPriceClone() const {
    if (!_itemPrice) {
        return nullptr;
    }
    Ref<ItemPrice> clone = _itemPrice->clone();
    // Set on the clone, so the amount chosen in the original stays as it was.
    clone->setAmountToBuy(1);
    return clone;
}

bool GenericVirtualGood::useGP() const {
    return uses(Price::GP_PRICE_NAME);
}

bool GenericVirtualGood::usePP() const {
    return uses(Price::PP_PRICE_NAME);
}

bool GenericVirtualGood::useHP() const {
    return uses(HpPrice::FIELD_NAME);
}

bool GenericVirtualGood::uses(std::string_view currency) const {
    // For an "or" price this sees just the selected alternative, so the answer can change with the
    // selection. No price, no such currency or an amount of 0 all give false.
    const Ref<Price> part = _itemPrice ? _itemPrice->price()->ofType(currency) : nullptr;
    return part && part->value() > 0;
}

}
