/*
 * Converts between doubles, integers and text with defined results for awkward input. The integer
 * conversions bring a value into range before casting, because an out-of-range cast is undefined
 * in C++. The parsers share take(), which consumes what it reads, so the text left over tells
 * parseNumber whether all of it was a number.
 */
#include "platform/core/Numbers.h"

#include "platform/core/Strings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace quarrow::inline platform {
namespace {

constexpr double TWO_TO_THE_32 = 0x1p32;
constexpr double TWO_TO_THE_63 = 0x1p63;
constexpr double SMALLEST_PLAIN = 1e-6;
constexpr double LARGEST_PLAIN = 1e21;

std::string_view withoutBlanksAndPlus(std::string_view text) {
    text = trimmed(text);
    // from_chars does not accept a leading plus.
    return text.starts_with('+') ? text.substr(1) : text;
}

/// Reads a number from the front of the text and drops what it has read.
template <class Number, class... Format>
std::optional<Number> take(std::string_view& text, Format... format) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format...);
    // from_chars also reads "inf" and "nan", which are refused here.
    if (error != std::errc{} || !std::isfinite(static_cast<double>(value))) {
        return std::nullopt;
    }
    text.remove_prefix(end - text.data());
    return value;
}

std::string shortestText(double value, std::chars_format format) {
    // Fixed form is requested just for sizes from 1e-6 to below 1e21, so 48 characters are ample;
    // other doubles can need over 300.
    std::array<char, 48> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format).ptr};
}

}

std::uint32_t toUint32(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    // The step through a signed type lets negatives wrap: -1 gives 4294967295.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(value, TWO_TO_THE_32)));
}

std::int32_t toInt32(double value) {
    return static_cast<std::int32_t>(toUint32(value));
}

std::int64_t toInt64(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (std::abs(value) >= TWO_TO_THE_63) {
        return value > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

double roundHalfUp(double value) {
    const double below = std::floor(value);
    // -2.5 has the floor -3 and the remainder 0.5, so it gives -2. Adding 0.5 before the floor
    // would lift 0.49999999999999994 to 1.
    return value - below >= 0.5 ? below + 1 : below;
}

int floorToInt(double value) {
    return toInt32(std::floor(value));
}

int ceilToInt(double value) {
    return toInt32(std::ceil(value));
}

std::optional<double> parseNumber(std::string_view text) {
    text = withoutBlanksAndPlus(text);
    std::optional<double> number;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        // With base 16, from_chars does not skip the prefix itself.
        text.remove_prefix(2);
        number = take<std::uint64_t>(text, 16);
    } else {
        number = take<double>(text);
    }
    // "12px" leaves "px" behind and so gives nothing.
    return text.empty() ? number : std::nullopt;
}

std::optional<std::int64_t> parseLeadingInteger(std::string_view text) {
    text = withoutBlanksAndPlus(text);
    return take<std::int64_t>(text);
}

std::optional<double> parseLeadingNumber(std::string_view text) {
    text = withoutBlanksAndPlus(text);
    return take<double>(text);
}

std::string numberToText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Catches negative zero too, which would otherwise keep its sign.
    if (value == 0) {
        return "0";
    }
    const bool plain = std::abs(value) >= SMALLEST_PLAIN && std::abs(value) < LARGEST_PLAIN;
    std::string scientific = shortestText(value, std::chars_format::scientific);
    if (!plain) {
        return scientific;
    }
    std::string fixed = shortestText(value, std::chars_format::fixed);
    if (fixed.find('.') != std::string::npos) {
        return fixed;
    }
    // The fixed form of a huge whole number spells out digits that it does not need; those become zeros.
    std::string digits = scientific.substr(0, scientific.find('e'));
    std::erase(digits, '.');
    // For 2 to the power 69, the 16 digits 5902958103587057 are padded to the 21 places of the
    // fixed form, giving 590295810358705700000. A minus sign is counted in both texts.
    digits.resize(fixed.size(), '0');
    return digits;
}

}
