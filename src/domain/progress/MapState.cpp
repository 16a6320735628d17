/*
 * Answers questions about maps by joining the game data with the player's records. Questions about
 * one map's progress go through recordOf(), which is empty for an empty map or one without a
 * record, and the answer then falls back to false, 0 or an empty value. Here
 * getNewGateUnlockedMaps() alone changes the records, as it clears the flags that it reads.
 */
#include "domain/progress/MapState.h"

#include "domain/gamedata/StaticData.h"
#include "domain/progress/IRProgressController.h"
#include "domain/progress/MapListSession.h"
#include "lumo/time/Time.h"

#include <algorithm>

namespace quarrow::inline domain {
namespace {

const BoMaps& maps() {
    return StaticData::instance().maps();
}

const BoMaps::MapList& seasonOf(const BoMap& map) {
    return maps().getMapsBy(map.sagaId(), map.seasonId());
}

int stepCountOf(const BoMap& map) {
    return static_cast<int>(map.positions().steps().size());
}

}

Ref<BoMap> MapState::mapIdToMap(int mapId) {
    return maps().getMapById(mapId);
}

int MapState::mapToIndex(const Ref<BoMap>& map) {
    if (!map) {
        return -1;
    }
    const BoMaps::MapList& season = seasonOf(*map);
    // The index is within the map's own quest and season, and maps are compared by id.
    const auto found = std::ranges::find(season, map->id(), &BoMap::id);
    return found == season.end() ? -1 : static_cast<int>(found - season.begin());
}

Ref<BoMap> MapState::previousMap(const Ref<BoMap>& map, bool fromAllSeasons) {
    return map ? maps().getPreviousMap(map, fromAllSeasons) : nullptr;
}

Ref<BoMap> MapState::nextMap(const Ref<BoMap>& map, bool fromAllSeasons) {
    return map ? maps().getNextMap(map, fromAllSeasons) : nullptr;
}

int MapState::stepLevel(const Ref<BoStep>& step, const Ref<BoMap>& map) {
    if (!step) {
        return -1;
    }
    const Ref<BoMap> owner = map ? map : mapIdToMap(step->mapId());
    const auto position = owner ? owner->positions().getStepByStepId(step->id()) : std::nullopt;
    // Levels count from 1 and run on across maps: position 0 of the map with order 1 is level 1,
    // and position 0 of the map with order 2 is STEP_PER_MAP + 1.
    return position ? 1 + (owner->order() - 1) * STEP_PER_MAP + position->id : -1;
}

Ref<BoStep> MapState::stepAt(const BoMap& map, int stepIndex) {
    const auto position = map.positions().getStepById(stepIndex);
    return position ? StaticData::instance().steps().getStepById(position->stepId) : nullptr;
}

bool MapState::isGateEnabled(const Ref<BoMap>& map) {
    return map && map->gateEnabled();
}

bool MapState::isAvailable(const Ref<BoMap>& map) {
    // A date of 0 sets no limit; otherwise the map is available once the date has passed.
    return map && (map->teasingDateTs() == 0 || map->teasingDateTs() < Time::universal());
}

bool MapState::isComplete(const Ref<BoMap>& map) const {
    const auto record = recordOf(map);
    return record && record->level() == stepCountOf(*map);
}

bool MapState::isEarlyUnlockable(const Ref<BoMap>& map) const {
    // A start date of 0 never qualifies, nor does one that has passed.
    return map && map->startDateTs() > 0 && map->startDateTs() >= Time::universal() && !isUnlocked(map);
}

bool MapState::isUnlocked(const Ref<BoMap>& map) const {
    const auto record = recordOf(map);
    // Without an enabled gate the record alone unlocks the map; with one, all the keys must be
    // there too.
    return record && (!isGateEnabled(map) || record->hasAllKeys());
}

int MapState::lastStepIndex(const Ref<BoMap>& map) const {
    const auto record = recordOf(map);
    // The level doubles as the index of the next step to win: at level 3, steps 0 to 2 are won. On
    // a complete map it lies one past the last step.
    return record ? record->level() : 0;
}

int MapState::globalStepIndex(const Ref<BoMap>& map, int localStepIndex) const {
    if (!map) {
        return 0;
    }
    int index = localStepIndex;
    for (Ref<BoMap> earlier = previousMap(map); earlier; earlier = previousMap(earlier)) {
        // Earlier maps that are not complete add nothing: after a complete map of 10 steps and an
        // incomplete one of 12, local index 3 gives 13.
        index += isComplete(earlier) ? stepCountOf(*earlier) : 0;
    }
    return index;
}

int MapState::starsCount(const Ref<BoMap>& map) const {
    int stars = 0;
    if (const auto record = recordOf(map)) {
        for (const MapPositions::Step& position : map->positions().steps()) {
            stars += position.type == MapPositions::Step::TYPE_STAR ? record->starsCountOfIndex(position.id) : 0;
        }
    }
    return stars;
}

std::optional<std::vector<std::string>> MapState::gateUnlockersUids(const Ref<BoMap>& map) const {
    const auto record = recordOf(map);
    // No record gives nullopt, while a record without keys gives an empty list.
    return record ? std::optional(record->gateUnlockers()) : std::nullopt;
}

std::vector<Ref<BoMap>> MapState::getNewGateUnlockedMaps() const {
    std::vector<Ref<BoMap>> opened;
    if (const Ref<MapListSession> records = _progress->progressModel()) {
        for (const auto& [mapId, record] : records->mapProgressions) {
            if (const Ref<BoMap> map = mapIdToMap(mapId); record->isNewGateUnlocked() && isGateEnabled(map)) {
                opened.push_back(map);
            }
            // Cleared whether or not the map was reported, so an opened gate is reported by one
            // call at most.
            record->resetNewGateUnlocked();
        }
    }
    return opened;
}

Ref<const MapProgressSession> MapState::recordOf(const Ref<BoMap>& map) const {
    return map ? _progress->getIRMapProgressSession(map->id()) : nullptr;
}

int MapState::countComplete(std::optional<int> sagaId) const {
    int count = 0;
    if (const Ref<MapListSession> records = _progress->progressModel()) {
        for (const auto& [mapId, record] : records->mapProgressions) {
            const Ref<BoMap> map = mapIdToMap(mapId);
            // isComplete() comes first because it is false for an empty map, whose quest could not
            // be read. Without a quest id, complete maps of all quests count.
            count += isComplete(map) && (!sagaId || map->sagaId() == *sagaId) ? 1 : 0;
        }
    }
    return count;
}

}
