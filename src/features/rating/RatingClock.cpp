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

double now() {
    return static_cast<double>(Clock::instance().wallMs());
}

}

RatingClock::RatingClock() : _record(STORE, "") {
    if (json::truthy(json::field(record(), DONE))) {
        return;
    }
    if (json::number(json::field(record(), NEXT)).value_or(0) == 0) {
        reset(HOURS_INTERVAL);
    }
}

void RatingClock::reset(double hours) {
    record()[NEXT] = now() + hours * HOURS_MILLI;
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
