/*
 * Turns amounts into price texts and price texts back into amounts. formatBankRow joins both
 * directions: it strips the code, parses the rest and formats the number again, falling back on
 * the original text when a step fails. Symbols are HTML entities, so the results belong in markup
 * and not in plain text.
 */
#include "domain/economy/CurrencyHelper.h"

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace quarrow::inline domain::CurrencyHelper {
namespace {

struct Currency {
    std::string_view code;
    std::string_view symbol;
    // True puts the symbol behind the amount, as for the euro.
    bool symbolAfter = false;
};

// Codes are in upper case to match the lookup. Keep the size equal to the number of rows: a spare
// row would have an empty code and match an empty currency.
constexpr std::array<Currency, 17> CURRENCIES{{
    {"USD", "&#36;"},
    {"SGD", "S&#36;"},
    {"HKD", "HK&#36;"},
    {"NIO", "C&#36;"},
    {"TWD", "NT&#36;"},
    {"AUD", "A&#36;"},
    {"BRL", "R&#36;"},
    {"MXN", "Mex&#36;"},
    {"MOP", "MOP&#36;"},
    {"UYU", "&#36;U"},
    {"CAD", "C&#36;"},
    {"DOP", "RD&#36;"},
    {"EUR", "&#8364;", true},
    {"JPY", "&#165;"},
    {"CNY", "&#165;"},
    {"GBP", "&#163;"},
    {"EGP", "E&#163;"},
}};

}

std::optional<std::string> formatCurrency(double value, std::string_view currency, bool removeSpace,
                                          bool variableSize) {
    if (std::isnan(value)) {
        return std::nullopt;
    }
    const std::string amount = variableSize ? numberToText(value) : fmt::format("{:.2f}", value);
    const std::string_view separator = removeSpace ? "" : " ";
    // The fallback below only views this string, so it has to outlive `shown`.
    const std::string code = asciiUpper(currency);
    const auto* known = std::ranges::find(CURRENCIES, code, &Currency::code);
    // 4.99 gives "&#36; 4.99" for "usd", "4.99 &#8364;" for "eur", and "4.99 CHF" for "chf", which
    // isn't in the table.
    const Currency shown = known != CURRENCIES.end() ? *known : Currency{code, code, true};
    return shown.symbolAfter ? fmt::format("{}{}{}", amount, separator, shown.symbol)
                             : fmt::format("{}{}{}", shown.symbol, separator, amount);
}

std::string removeCurrencyKey(std::string_view value, std::string_view key) {
    if (value.empty()) {
        return "IAmNaN";
    }
    std::string text = asciiLower(value);
    if (const std::size_t at = text.find(asciiLower(key)); at != std::string::npos) {
        // Removes the first occurrence only. Lowering ASCII letters keeps the length, so the key's
        // own size fits.
        text.erase(at, key.size());
    }
    return std::string(trimmed(text));
}

std::string formatBankRow(std::string_view value, std::string_view isoCode) {
    const auto amount = parseNumber(removeCurrencyKey(value, isoCode));
    return (amount ? formatCurrency(*amount, isoCode) : std::nullopt).value_or(std::string(value));
}

}
