/*
 * Converts between moments and calendar fields with the C library, and writes dates and times in a
 * locale's style with ICU. Both public format functions go through one helper, which splits the
 * moment into the fields of the wanted zone, reads those fields back as UTC and lets a GMT
 * formatter print them. The formatters stay in the Runtime, keyed by both styles and the locale.
 */
#include "platform/locale/Calendar.h"

#include "platform/core/Runtime.h"

#include <unicode/datefmt.h>
#include <unicode/timezone.h>

#include <cmath>
#include <ctime>
#include <map>
#include <memory>

namespace quarrow::inline platform {
namespace {

constexpr double MS_PER_SECOND = 1000;
constexpr double FARTHEST_MOMENT = 8.64e15;
constexpr int FIRST_YEAR = 1900;
constexpr char16_t NARROW_SPACE = u'\u202F';

std::tm fieldsOf(const CalendarDate& date) {
    std::tm fields{};
    fields.tm_year = date.year - FIRST_YEAR;
    fields.tm_mon = date.month - 1;
    fields.tm_mday = date.day;
    fields.tm_hour = date.hour;
    fields.tm_min = date.minute;
    fields.tm_sec = date.second;
    // A negative value lets mktime work out whether daylight saving applies at that local time.
    fields.tm_isdst = -1;
    return fields;
}

/// Making a formatter takes far longer than using it.
struct Formatters {
    std::map<std::tuple<int, int, std::string>, std::unique_ptr<icu::DateFormat>> byStylesAndLocale;
};

std::string format(icu::DateFormat::EStyle date, icu::DateFormat::EStyle time, double moment, const std::string& locale,
                   TimeZone zone) {
    // The first use of a key inserts a null pointer. If ICU makes no formatter it stays null, so
    // the text is empty and the next call tries again.
    auto& formatter = Runtime::get<Formatters>().byStylesAndLocale[{date, time, locale}];
    if (!formatter) {
        formatter.reset(icu::DateFormat::createDateTimeInstance(date, time, icu::Locale(locale.c_str())));
    }
    if (!formatter) {
        return {};
    }
    // Shifting the moment leaves the C library as the only judge of local time.
    formatter->setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString text;
    // In a zone two hours ahead, moment 0 becomes the fields 02:00, which read as UTC are
    // 7,200,000 ms, and the GMT formatter prints two o'clock.
    formatter->format(CalendarDate::at(moment, zone).moment(TimeZone::Utc), text);

    // Few display faces have the narrow space that goes before "PM".
    std::string result;
    return text.findAndReplace(NARROW_SPACE, u' ').toUTF8String(result);
}

}

CalendarDate CalendarDate::at(double moment, TimeZone zone) {
    // A comparison with NaN is false, so NaN ends up as 0 here too.
    const double milliseconds = std::abs(moment) <= FARTHEST_MOMENT ? std::floor(moment) : 0;
    // Rounding down keeps the millisecond from 0 to 999 before the epoch: moment -1 gives second
    // -1 and millisecond 999.
    const double seconds = std::floor(milliseconds / MS_PER_SECOND);
    const auto time = static_cast<std::time_t>(seconds);
    std::tm fields{};
    if (zone == TimeZone::Utc) {
        gmtime_r(&time, &fields);
    } else {
        // localtime_r, unlike localtime, need not pick up the TZ setting by itself.
        tzset();
        localtime_r(&time, &fields);
    }
    return {.year = fields.tm_year + FIRST_YEAR,
            .month = fields.tm_mon + 1,
            .day = fields.tm_mday,
            .hour = fields.tm_hour,
            .minute = fields.tm_min,
            .second = fields.tm_sec,
            .millisecond = static_cast<int>(milliseconds - seconds * MS_PER_SECOND)};
}

double CalendarDate::moment(TimeZone zone) const {
    std::tm fields = fieldsOf(*this);
    const std::time_t seconds = zone == TimeZone::Utc ? timegm(&fields) : std::mktime(&fields);
    return static_cast<double>(seconds) * MS_PER_SECOND + millisecond;
}

int CalendarDate::weekday() const {
    // timegm normalises the fields and fills in tm_wday, so the result belongs to the carried-over
    // date and needs no zone.
    std::tm fields = fieldsOf(*this);
    timegm(&fields);
    return fields.tm_wday;
}

std::string formatMediumDate(double moment, const std::string& locale, TimeZone zone) {
    return format(icu::DateFormat::kMedium, icu::DateFormat::kNone, moment, locale, zone);
}

std::string formatShortTime(double moment, const std::string& locale, TimeZone zone) {
    return format(icu::DateFormat::kNone, icu::DateFormat::kShort, moment, locale, zone);
}

}
