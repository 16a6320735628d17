/*
 * Holds a good's prices under lower-case codes and answers for a currency without a price by
 * converting the dollar one. fromObject fills the map, valueFrom picks or converts an amount, and
 * strFrom formats it under the code that was asked for.
 */
#include "domain/economy/CurrencyPrice.h"

#include "domain/economy/CurrencyHelper.h"
#include "lumo/context/TamselConfig.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace quarrow::inline domain {

CurrencyPrice CurrencyPrice::fromObject(const Json& object) {
    CurrencyPrice prices;
    if (!object.is_object()) {
        return prices;
    }
    for (const auto& [code, value] : object.items()) {
        // An empty text counts as 0, which valueFrom later treats as no price except for dollars.
        // Other values that aren't numbers are logged and skipped, without losing the rest.
        if (const auto amount = json::text(value) == "" ? 0 : json::number(value)) {
            prices._amounts[asciiLower(code)] = *amount;
        } else {
            Log::debug(fmt::format("Invalid price format: [ {} ] - [ {} ]", code,
                                   json::text(value).value_or(json::write(value))));
        }
    }
    return prices;
}

bool CurrencyPrice::hasCurrency(std::string_view code) const {
    // True for a stored 0 as well, although valueFrom then converts from dollars.
    return _amounts.contains(asciiLower(code));
}

double CurrencyPrice::valueFrom(std::string_view code) const {
    const std::string key = asciiLower(code);
    const auto found = _amounts.find(key);
    // The dollar test ends the recursion. With usd 10, no eur and a rate of 0.9, "eur" gives 9;
    // without usd the NaN passes through the multiplication, and strFrom returns nothing.
    if (key != C_USD && (found == _amounts.end() || found->second == 0)) {
        return TamselConfig::instance().exchangeInverse() * valueFrom(C_USD);
    }
    return found == _amounts.end() ? std::numeric_limits<double>::quiet_NaN() : found->second;
}

std::optional<std::string> CurrencyPrice::strFrom(std::string_view code, bool removeSpace, bool variableSize) const {
    return CurrencyHelper::formatCurrency(valueFrom(code), code, removeSpace, variableSize);
}

}
