#pragma once

#include <string>

// Moments are milliseconds since the epoch.
namespace quarrow::inline platform {

enum class TimeZone { Local, Utc };

/// A moment as a calendar and a wall clock show it.
struct CalendarDate {
    int year = 1970;
    /// From 1 for January.
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    /// A moment that is not a number, or lies beyond any calendar, gives the epoch.
    static CalendarDate at(double moment, TimeZone zone);

    /// Fields beyond their range carry over: day 0 is the last day of the month before.
    double moment(TimeZone zone) const;
    /// From 0 for Sunday.
    int weekday() const;

    bool operator==(const CalendarDate&) const = default;
};

/// The date in the medium style of a language or locale, such as "Mar 1, 2016" for "en".
std::string formatMediumDate(double moment, const std::string& locale, TimeZone zone);
/// The time of day in the short style of a language or locale, such as "7:00 PM" for "en".
std::string formatShortTime(double moment, const std::string& locale, TimeZone zone);

}
