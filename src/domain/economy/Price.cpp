/*
 * Implements what the currencies share: scaling a price to an amount and building the texts that
 * show it. Subclasses supply the currency names and the check against the player's holdings, which
 * the shortage texts use.
 */
#include "domain/economy/Price.h"

#include "domain/economy/PriceFactory.h"
#include "lumo/errors/Warning.h"
#include "lumo/i18n/Translate.h"
#include "platform/core/Numbers.h"
#include "platform/core/Utf8.h"

#include <fmt/format.h>

#include <cmath>

namespace quarrow::inline domain {

// The icon is looked up once, here, so a currency has to be registered before its prices are made.
Price::Price(std::string_view type, int value, double unitValueRatio, std::string iconClass)
    : _type(type),
      _value(value),
      _unitValue(value),
      _unitValueRatio(unitValueRatio),
      _iconClass(iconClass.empty() ? PriceFactory::instance().priceAssetFromType(type) : std::move(iconClass)) {}

void Price::setAmountToBuy(int amount) {
    if (amount < 0) {
        return;
    }
    _amountToBuy = amount;
    // Amounts 0 and 1 are stored, but the value is not computed again.
    if (amount <= 1) {
        return;
    }
    if (std::isnan(_unitValueRatio)) {
        warning(fmt::format("unknown price ({}): amount > 1 should be reserved to price with known unitValueRatio",
                            className()));
        return;
    }
    // Starts from the unit value, so repeated calls do not compound. 10 * 3 * 0.85 = 25.5 gives
    // 25, and a result below 1 is raised to 1.
    _value = std::max(1, floorToInt(static_cast<double>(_unitValue) * amount * _unitValueRatio));
}

Ref<Price> Price::ofType(std::string_view type) {
    return type == _type ? this : nullptr;
}

std::string Price::getLowCurrencyName(const IUserInfoProxy& user) {
    // Passing false keeps a mere display query from adding to the price's errors.
    return checkCurrency(user, false) ? "" : currencyName();
}

std::string Price::getCurrencyName(int amount) const {
    return amount > 1 ? pluralCurrencyName() : singularCurrencyName();
}

std::string Price::label() const {
    if (value() == 0) {
        return "";
    }
    const std::string unit = currencyName();
    // Counts characters, not bytes: a three-character unit gives "5abc", a four-character one "5
    // abcd".
    return strValue() + (utf8::length(unit) > LONGEST_SHORT_UNIT ? " " : "") + unit;
}

std::string Price::longLabel() const {
    return value() == 0 ? "" : Z_("%{price} %{unit}", NamedArgs{{"price", value()}, {"unit", longCurrencyName()}});
}

std::string Price::getLowCurrencyLabel(const IUserInfoProxy& user) {
    if (checkCurrency(user, false)) {
        return "";
    }
    // A price of 12 against 5 held leaves 7 missing; the noun is chosen for the 7, not for the 12.
    const int missing = value() - valueFromUserInfo(user);
    return Z_("%{price} more %{unit}", NamedArgs{{"price", missing}, {"unit", getCurrencyName(missing)}});
}

}
