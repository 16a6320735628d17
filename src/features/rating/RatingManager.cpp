/*
 * Counts the player's actions and reports when one of them should lead to a rating prompt. That
 * takes both a matching count and a passed due time, which are kept in the "rating" store so that
 * they outlast a restart. init() loads them and sets the intervals, and a negative count means
 * that counting has stopped for good.
 */
#include "features/rating/RatingManager.h"

#include "lumo/context/SOManager.h"

#include "lumo/utils/System.h"
#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/LaunchOptions.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/device/UrlOpener.h"
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace quarrow::inline features {
namespace {

constexpr const char* STORE = "rating";
constexpr const char* ACTIONS = "actions";
constexpr const char* NEXT = "nextTimeStamp";

// Wall time in milliseconds, the unit of the stored due time. It can be compared across restarts,
// but it moves when the device's date is changed.
double now() {
    return static_cast<double>(Clock::instance().wallMs());
}

}

RatingManager& RatingManager::create() {
    if (instance()) {
        throw std::logic_error("cannot create RatingManager singleton twice");
    }
    return Runtime::emplace<RatingManager>();
}

RatingManager* RatingManager::instance() {
    return Runtime::find<RatingManager>();
}

// Opens the record on first use, so callers need not check whether init() has run.
StoredRecord& RatingManager::store() {
    if (!_record) {
        _record.emplace(STORE, "");
    }
    return *_record;
}

Json& RatingManager::record() {
    return store().data();
}

void RatingManager::init(std::string iosAppId, int actionsInterval, int firstActionsInterval, double hoursInterval) {
    _iosAppId = std::move(iosAppId);
    _actionsInterval = actionsInterval;
    _firstActionsInterval = firstActionsInterval;
    _hoursInterval = hoursInterval;
    _record.emplace(STORE, "");
    Json& stored = record();
    // A value of the wrong kind, from a damaged or edited save, counts as none.
    _actions = json::integer(json::field(stored, ACTIONS)).value_or(0);
    // A stored -1 is read back unchanged, so a stop made by noMoreRating() survives a restart.
    stored[ACTIONS] = _actions;
    // None yet, or one further off than the interval, set by a date that has since been set back, is due an interval
    // from now.
    const double next = json::number(json::field(stored, NEXT)).value_or(0);
    if (next == 0 || next > now() + _hoursInterval * HOURS_MILLI) {
        stored[NEXT] = now() + _hoursInterval * HOURS_MILLI;
    }
    store().flush();
}

bool RatingManager::incrementActions() {
    if (_actions < 0) {
        return false;
    }
    ++_actions;
    // With the default intervals 8 and 5, the counts 5, 13, 21 and so on match, as each leaves 5
    // when divided by 8. The interval must not be 0, since it is the divisor.
    if (_actions % _actionsInterval == _firstActionsInterval % _actionsInterval) {
        if (now() > json::number(json::field(record(), NEXT)).value_or(0)) {
            // Written with the next flush.
            record()[NEXT] = now() + _hoursInterval * HOURS_MILLI;
            return true;
        }
        // The next action tries the same slot again.
        --_actions;
    }
    record()[ACTIONS] = _actions;
    store().flush();
    return false;
}

// Systems whose name contains "iPhone OS 7" have a review address of their own. On anything but
// iOS and Android the call does nothing.
void RatingManager::gotoApplicationPage() {
    const ServiceSettings& services = LaunchOptions::current().services;
    if (System::isIOS()) {
        UrlOpener::instance().open(containsText(System::os(), "iPhone OS 7") ? services.ios7ReviewUrl
                                                                             : services.iosReviewUrl);
    } else if (System::isAndroid()) {
        UrlOpener::instance().open(services.reviewUrl);
    }
}

// Any negative count makes incrementActions() return false before it counts, and the flush stores
// the stop at once.
void RatingManager::noMoreRating() {
    _actions = -1;
    record()[ACTIONS] = _actions;
    store().flush();
}

}
