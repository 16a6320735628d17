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

RatingClock::RatingClock() : _store(SOManager::getLocal(STORE)), _record(Json::object()) {
    if (json::truthy(json::field(record(), DONE))) {
        return;
    }
    if (json::number(json::field(record(), NEXT)).value_or(0) == 0) {
        reset(HOURS_INTERVAL);
    }
}

Json& RatingClock::record() {
    return _store ? _store->data() : _record;
}

const Json& RatingClock::record() const {
    return _store ? _store->data() : _record;
}

void RatingClock::flush() {
    SOManager::flush(_store);
}

void RatingClock::reset(double hours) {
    record()[NEXT] = now() + hours * HOURS_MILLI;
    flush();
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
    flush();
}

}
