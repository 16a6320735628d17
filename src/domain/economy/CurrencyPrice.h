#pragma once

#include "platform/core/Json.h"

#include <map>

namespace quarrow::inline domain {

/// One good's real-money prices, by currency code in any case.
class CurrencyPrice {
public:
    static constexpr std::string_view C_USD = "usd";
    static constexpr std::string_view C_EUR = "eur";
    static constexpr std::string_view C_GBP = "gbp";
    static constexpr std::string_view C_CAD = "cad";
    static constexpr std::string_view C_AUD = "aud";

    CurrencyPrice() = default;
    /// The codes are in lower case.
    explicit CurrencyPrice(std::map<std::string, double> amounts) : _amounts(std::move(amounts)) {}
    static CurrencyPrice fromObject(const Json& object);

    [[nodiscard]] bool hasCurrency(std::string_view code) const;
    /// Falls back on the US-dollar price, converted; not a number without that either.
    [[nodiscard]] double valueFrom(std::string_view code) const;
    [[nodiscard]] std::optional<std::string> strFrom(std::string_view code, bool removeSpace = false,
                                                     bool variableSize = false) const;

private:
    std::map<std::string, double> _amounts;
};

}
