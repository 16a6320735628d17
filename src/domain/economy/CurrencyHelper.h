#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Real-money prices as HTML text.
namespace quarrow::inline domain::CurrencyHelper {

/// The amount with its currency's symbol, or with the code of a currency that is not known; nothing for a value that
/// is not a number. It has two decimals, or with `variableSize` as few as it needs.
std::optional<std::string> formatCurrency(double value, std::string_view currency, bool removeSpace = false,
                                          bool variableSize = false);

/// The value in lower case, without the currency code and the blanks around it.
std::string removeCurrencyKey(std::string_view value, std::string_view key);

/// Formats a price text made of an amount and the code; any other text comes back as it is.
std::string formatBankRow(std::string_view value, std::string_view isoCode);

}
