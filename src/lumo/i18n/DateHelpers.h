#pragma once

#include <cstdint>
#include <string>

namespace quarrow::inline lumo {

/// Durations as texts.
class DateHelpers {
public:
    static constexpr int SECONDS_PER_MINUTE = 60;
    static constexpr int SECONDS_PER_HOUR = 3'600;
    static constexpr int SECONDS_PER_DAY = 86'400;

    enum UnitDisplay { SECS_UNIT_DISPLAY, MIN_UNIT_DISPLAY, HOUR_UNIT_DISPLAY, DAY_UNIT_DISPLAY };

    struct Format {
        /// How many units of the duration make a second.
        int divideBy = 1000;
        /// This unit and the smaller ones are shown even when they are 0.
        UnitDisplay minUnitDisplay = SECS_UNIT_DISPLAY;
        bool noWhiteSpace = false;
        /// No leading zero on the first unit that is not 0.
        bool noLeftPadding = false;
        /// Letters after the units, in place of colons between them.
        bool useAlphaDelimiters = false;
        /// Put around each number, when both are given.
        std::string startHTMLTag = {};
        std::string endHTMLTag = {};
    };

    /// Such as "01 : 02 : 03". A negative duration counts as 0.
    static std::string timestampToString(std::int64_t duration, const Format& format);
    static std::string timestampToString(std::int64_t milliseconds);
};

}
