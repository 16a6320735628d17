#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quarrow::inline platform {

/// Cuts toward zero and wraps modulo 2³². NaN and the infinities give 0.
std::int32_t toInt32(double value);
std::uint32_t toUint32(double value);

/// Cuts toward zero and stops at the type's limits. NaN gives 0.
std::int64_t toInt64(double value);

/// Rounds to the nearest whole number, halves toward positive infinity.
double roundHalfUp(double value);

inline int roundToInt(double value) {
    return toInt32(roundHalfUp(value));
}
int floorToInt(double value);
int ceilToInt(double value);

/// The number that the whole text spells, blanks around it aside: decimal, or hexadecimal after "0x". Locale-free.
std::optional<double> parseNumber(std::string_view text);

/// The whole number at the start of the text, after any blanks; what follows it is ignored.
std::optional<std::int64_t> parseLeadingInteger(std::string_view text);

/// The decimal number at the start of the text, after any blanks; what follows it is ignored.
std::optional<double> parseLeadingNumber(std::string_view text);

/// The shortest text that reads back as the same number: "3", "0.1", "1e+21", "NaN", "Infinity".
std::string numberToText(double value);

}
