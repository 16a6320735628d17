/*
 * Holds two shared price objects and leaves the arithmetic to them; changing the amount goes
 * through the price in force.
 */
#pragma once

#include "domain/economy/Price.h"

namespace quarrow::inline domain {

/// A good's price in force, together with its price without promotion.
class ItemPrice : public Object {
public:
    static constexpr std::string_view FIELD_PRICING = "pricing";
    static constexpr std::string_view FIELD_ORIGINAL_PRICE = "original_price";
    static constexpr std::string_view FIELD_PRICE = "price";

    // Takes the references as they are, so a caller that keeps one sees later changes of amount;
    // use `clone()` for independent prices.
    ItemPrice(const Ref<Price>& price, const Ref<Price>& originalPrice)
        : _price(price), _originalPrice(originalPrice) {}
    static Ref<ItemPrice> fromObject(const Json& object);
    [[nodiscard]] Ref<ItemPrice> clone() const;

    [[nodiscard]] const Ref<Price>& price() const { return _price; }
    [[nodiscard]] const Ref<Price>& OriginalPrice() const { return _originalPrice; }
    // Stays 0 until an amount has been set, even though the price already has the value of one
    // unit.
    [[nodiscard]] int amountToBuy() const { return _price ? _price->amountToBuy() : 0; }
    /// Several units are always sold without promotion.
    void setAmountToBuy(int amount);
    [[nodiscard]] bool isPromo() const;
    void resetPromo();

private:
    Ref<Price> _price;
    // Null when there is nothing to compare with; `isPromo()` is then false.
    Ref<Price> _originalPrice;
};

}
