/*
 * Implements the check and the JSON form of single-currency prices, and takes the currency names
 * from the localized units. The extract functions pick one currency out of any price, whether
 * simple or composite.
 */
#include "domain/economy/SimplePrice.h"

#include "lumo/i18n/Units.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {

bool SimplePrice::checkCurrency(const IUserInfoProxy& user, bool logError) {
    // Holding exactly the price is enough. The comparison uses the value for the current amount,
    // not that of one unit.
    const bool enough = valueFromUserInfo(user) >= value();
    if (!enough && logError) {
        // Errors add up over repeated checks until `resetErrors()` is called.
        addError(_errorLow);
    }
    return enough;
}

Json SimplePrice::toObject() const {
    // The nested braces make an object such as `{"pp": 5}`, the form that
    // `PriceFactory::parseJsonObj` reads.
    return {{type(), value()}};
}

Json FreePrice::toObject() const {
    // Asks for an object explicitly, as a default-constructed value would be null.
    return Json::object();
}

Ref<PpPrice> PpPrice::extractPpPrice(const Ref<Price>& price) {
    // Null goes in and comes out without an error, so callers can pass an optional price and test
    // only the result.
    return price ? price->ofType(PP_PRICE_NAME).as<PpPrice>() : nullptr;
}

std::string PpPrice::currencyName() const {
    return Units::localesObj().pp;
}

std::string PpPrice::singularCurrencyName() const {
    return Units::localesObj().pp_label_singular;
}

std::string PpPrice::pluralCurrencyName() const {
    return Units::localesObj().pp_label_plural;
}

Ref<HpPrice> HpPrice::extractHpPrice(const Ref<Price>& price) {
    return price ? price->ofType(FIELD_NAME).as<HpPrice>() : nullptr;
}

std::string HpPrice::currencyName() const {
    return Units::localesObj().hp;
}

std::string HpPrice::singularCurrencyName() const {
    return Units::localesObj().hp_label_singular;
}

std::string HpPrice::pluralCurrencyName() const {
    return Units::localesObj().hp_label_plural;
}

Ref<GpPrice> GpPrice::extractGpPrice(const Ref<Price>& price) {
    return price ? price->ofType(GP_PRICE_NAME).as<GpPrice>() : nullptr;
}

std::string GpPrice::currencyName() const {
    return Units::localesObj().gp;
}

std::string GpPrice::singularCurrencyName() const {
    return Units::localesObj().gp_label_singular;
}

std::string GpPrice::pluralCurrencyName() const {
    return Units::localesObj().gp_label_plural;
}

}
