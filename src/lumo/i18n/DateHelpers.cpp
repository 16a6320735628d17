/*
 * Formats a duration by taking out days, hours, minutes and seconds in turn, each from the
 * remainder of the one before. A unit that qualifies is appended as a number and its delimiter.
 */
#include "lumo/i18n/DateHelpers.h"

#include "lumo/i18n/Translate.h"

#include <fmt/format.h>

#include <algorithm>

namespace quarrow::inline lumo {
namespace {

struct Unit {
    DateHelpers::UnitDisplay rank;
    int seconds;
    const char* letter;
};

// Must stay ordered from largest to smallest, because each division works on the remainder left by
// the previous unit.
constexpr Unit UNITS[] = {
    {DateHelpers::DAY_UNIT_DISPLAY, DateHelpers::SECONDS_PER_DAY, N_("D")},
    {DateHelpers::HOUR_UNIT_DISPLAY, DateHelpers::SECONDS_PER_HOUR, N_("H")},
    {DateHelpers::MIN_UNIT_DISPLAY, DateHelpers::SECONDS_PER_MINUTE, N_("MN")},
    {DateHelpers::SECS_UNIT_DISPLAY, 1, N_("S")},
};

std::string number(std::int64_t value, bool padded, const DateHelpers::Format& format) {
    const std::string digits = fmt::format("{:0{}}", value, padded ? 2 : 1);
    const bool tagged = !format.startHTMLTag.empty() && !format.endHTMLTag.empty();
    return tagged ? format.startHTMLTag + digits + format.endHTMLTag : digits;
}

std::string delimiterAfter(const Unit& unit, const DateHelpers::Format& format) {
    if (!format.useAlphaDelimiters && unit.rank == DateHelpers::SECS_UNIT_DISPLAY) {
        return {};
    }
    const std::string delimiter = format.useAlphaDelimiters ? _(unit.letter) : ":";
    return format.noWhiteSpace ? delimiter : fmt::format(" {} ", delimiter);
}

}

std::string DateHelpers::timestampToString(std::int64_t duration, const Format& format) {
    // A divisor of 0 or less gives a zero duration instead of a division by zero. Fractions are
    // dropped: 1999 ms count as 1 second.
    std::int64_t seconds = format.divideBy > 0 ? std::max<std::int64_t>(0, duration / format.divideBy) : 0;
    std::string text;
    bool afterLargerUnit = false;
    for (const Unit& unit : UNITS) {
        const std::int64_t value = seconds / unit.seconds;
        seconds %= unit.seconds;
        // With colons, a 0 after a larger unit must stay or the positions would shift: 3,600,000
        // ms give "01 : 00 : 00". With letters the empty minutes are left out.
        if (value != 0 || unit.rank <= format.minUnitDisplay || (afterLargerUnit && !format.useAlphaDelimiters)) {
            // Without left padding, 65 seconds give "1 : 05": only the first unit that is not 0
            // loses its zero.
            const bool padded = value == 0 || afterLargerUnit || !format.noLeftPadding;
            text += number(value, padded, format) + delimiterAfter(unit, format);
        }
        afterLargerUnit = afterLargerUnit || value != 0;
    }
    return text;
}

std::string DateHelpers::timestampToString(std::int64_t milliseconds) {
    return timestampToString(milliseconds, {});
}

}
