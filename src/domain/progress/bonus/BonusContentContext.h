#pragma once

#include "platform/core/Json.h"
#include "platform/events/EventDispatcher.h"

namespace quarrow::inline domain {

class BoSaga;
class BoSeason;

/// How many pages each bonus box may hold: one until content has been asked for. StaticData has the instance.
class BonusContentContext : public EventDispatcher {
public:
    /// The content is to be generated again.
    static constexpr EventType<> EVT_CENTENT{"evContent"};
    static constexpr int DEFAULT_PAGES = 500;

    /// Takes an answer without data, which allows DEFAULT_PAGES. Both send EVT_CENTENT only if a count changes.
    void init();
    /// The counts by quest id and season order, as in {"11": {"1": 20, "2": 10}, "3": {...}}. Throws if one is missing.
    void init(const Json& data);
    void refresh() { dispatch(EVT_CENTENT); }

    /// 0 beyond the second season.
    int getAmountFrom(const Ref<BoSaga>& saga, const Ref<BoSeason>& season) const;

private:
    struct Counts {
        int ms1 = 1;
        int ms2 = 1;
        int ls1 = 1;
        int ls2 = 1;

        bool operator==(const Counts&) const = default;
    };

    void allow(const Counts& counts);

    Counts _counts;
};

}
