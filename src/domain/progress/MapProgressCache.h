#pragma once

#include "domain/progress/IProgressCache.h"
#include "platform/events/EventDispatcher.h"

#include <vector>

namespace quarrow::inline domain {

class BoMap;
class BoStep;
class MapListSession;
class MapProgressSession;

/// Where a quest's progress ends in the last season.
struct LastMap {
    /// The first map without a record; empty when all have one.
    Ref<BoMap> map;
    /// Of the maps before it that have a record: whether the last is complete, and their number.
    bool isPreviousCompleted = false;
    int nbMaps = 0;
};

/// The totals of all maps, and the boosters that the levels won have unlocked.
class MapProgressCache : public IProgressCache {
public:
    MapProgressCache(const Ref<MapListSession>& records, const Ref<EventDispatcher>& dispatcher)
        : _records(records), _dispatcher(dispatcher) {}

    /// Also gives stars to recorded steps that lack them.
    void init() override;
    /// Sends "just_completed_all_stars" with a complete map's last star. Throws for a map without a record.
    void addScore(int score, int mapId, int stepIndex) override;
    int getLevel(int mapId) const override;

    /// As of init().
    const std::map<int, LastMap>& lastMapBySagaId() const { return _lastMapBySagaId; }
    /// Item ids, in the order in which they were unlocked.
    const std::vector<int>& unlockedBoosters() const { return _unlockedBoosters; }

private:
    LastMap countMaps(const std::vector<Ref<BoMap>>& maps);
    void countRecord(const Ref<BoMap>& map, MapProgressSession& record);
    void checkBoosterUnlock(const Ref<BoStep>& step, const Ref<BoMap>& map);

    Weak<MapListSession> _records;
    Weak<EventDispatcher> _dispatcher;
    std::map<int, LastMap> _lastMapBySagaId;
    std::vector<int> _unlockedBoosters;
};

}
