/*
 * Holds two independent time limits, one for fetching and one for restoring, in an object obtained
 * from Runtime. A check only reads its limit; the pause starts when the matching reset is called.
 */
#include "domain/store/ProductRestoreCheckHelper.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/time/Time.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

namespace quarrow::inline domain {
namespace {

constexpr std::int64_t PAUSE_SECONDS = 300;

class RateLimit {
public:
    bool allows() const {
        // Allowed before the first reset. After a reset at second 1000, second 1300 is still
        // refused and 1301 passes.
        return !_lastSecond || *_lastSecond + PAUSE_SECONDS < now() || settingsContext().DEBUG_NO_RESTORE_DELAY;
    }
    void reset() { _lastSecond = now(); }

private:
    static std::int64_t now() { return toInt64(Time::universal()); }

    std::optional<std::int64_t> _lastSecond;
};

struct RateLimits {
    RateLimit fetch;
    RateLimit restore;
};

}

bool ProductRestoreCheckHelper::checkFetchingIsAllowed() {
    return Runtime::get<RateLimits>().fetch.allows();
}

void ProductRestoreCheckHelper::resetFetchCheck() {
    Runtime::get<RateLimits>().fetch.reset();
}

bool ProductRestoreCheckHelper::checkRestoreIsAllowed() {
    return Runtime::get<RateLimits>().restore.allows();
}

void ProductRestoreCheckHelper::resetRestoreCheck() {
    Runtime::get<RateLimits>().restore.reset();
}

}
