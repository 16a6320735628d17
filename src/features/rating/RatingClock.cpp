#include "features/rating/RatingClock.h"

#include "lumo/context/SOManager.h"

#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include <nlohmann/json.hpp>

namespace quarrow::inline features {
namespace {

constexpr const char* STORE = "ratingClock";
constexpr const char* DONE = "done";
constexpr const char* NEXT = "nextTimeStamp";
/// The hours of the wait that NEXT ends.
constexpr const char* WAIT = "waitHours";

double now() {
    return static_cast<double>(Clock::instance().wallMs());
}

}

RatingClock::RatingClock() : _record(STORE, "") {
    if (json::truthy(json::field(record(), DONE))) {
        return;
    }
    const double due = json::number(json::field(record(), NEXT)).value_or(0);
    // A save older than the wait's length may hold any wait that the prompts set, as long as the longest.
    const double wait = json::number(json::field(record(), WAIT)).value_or(LONGEST_WAIT_HOURS);
    // A wait that ends further off than it lasts began after now, by a date since set back: it begins again now.
    if (due == 0 || due > now() + wait * HOURS_MILLI) {
        reset(due == 0 ? HOURS_INTERVAL : wait);
    }
}

void RatingClock::reset(double hours) {
    record()[NEXT] = now() + hours * HOURS_MILLI;
    record()[WAIT] = hours;
    _record.flush();
}

RatingClock::State RatingClock::state() const {
    if (json::truthy(json::field(record(), DONE))) {
        return ENDED;
    }
    const double due = json::number(json::field(record(), NEXT)).value_or(0);
    if (now() < due) {
        return IDLE;
    }
    return now() >= due + HOURS_INTERVAL * HOURS_MILLI ? EXTENDED : RESTRICT;
}

void RatingClock::ratingNoMore() {
    record()[DONE] = true;
    _record.flush();
}

}
