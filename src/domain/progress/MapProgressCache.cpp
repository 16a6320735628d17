/*
 * Derives star and treasure totals, unlocked boosters and each quest's last map from the map
 * records and the game data. init() clears all of these, then walks the maps by season and quest
 * through countMaps() and countRecord(). Later wins come through addScore(), which changes the
 * record first and then sets the totals from it. Both ways end in checkBoosterUnlock().
 */
#include "domain/progress/MapProgressCache.h"

#include "domain/gamedata/StaticData.h"
#include "domain/progress/MapListSession.h"
#include "domain/progress/MapState.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/errors/Error.h"

#include <algorithm>

namespace quarrow::inline domain {
namespace {

bool isComplete(const BoMap& map, const MapProgressSession& record) {
    return record.level() == std::ssize(map.positions().steps());
}

/// 0 for a step that gives no stars.
int starsFor(const Ref<BoStep>& step, int score) {
    const auto starStep = step.as<BoRandomStep>();
    return starStep ? starStep->getStarsWon(static_cast<std::uint32_t>(score)) : 0;
}

}

void MapProgressCache::init() {
    // The walk below adds up the expected stars, so without this reset a second init() would
    // double them.
    _starProgress = {};
    _treasureProgress = {};
    _unlockedBoosters.clear();
    _lastMapBySagaId.clear();

    const StaticData& data = StaticData::instance();
    for (const Ref<BoSeason>& season : data.seasons().getSeasons()) {
        for (const Ref<BoSaga>& saga : data.sagas().getSagas()) {
            // A later season overwrites the entry of an earlier one, so the last season's stays.
            // The call is still needed for the earlier ones, as it also fills the totals.
            _lastMapBySagaId[saga->id()] = countMaps(data.maps().getMapsBy(saga->id(), season->id()));
        }
    }
}

void MapProgressCache::addScore(int score, int mapId, int stepIndex) {
    const Ref<MapProgressSession> record = _records->getProgress(mapId);
    if (!record) {
        throw Error("invalid map progression with mapId=" + std::to_string(mapId));
    }
    record->addScore(stepIndex, score);

    const Ref<BoMap> map = MapState::mapIdToMap(mapId);
    const Ref<BoStep> step = MapState::stepAt(*map, stepIndex);
    record->updateStars(stepIndex, starsFor(step, score));
    if (step.is<BoRandomStep>()) {
        // Taken before the total changes, so that replaying a map that has all its stars sends no
        // second event.
        const bool hadAllStars = _starProgress.getReachedMaxElementCount(mapId);
        _starProgress.setElemCount(record->starsCountOfIndex(stepIndex), mapId, stepIndex);
        if (!hadAllStars && _starProgress.getReachedMaxElementCount(mapId) && isComplete(*map, *record)) {
            _dispatcher->bubble(GameEvent::JUST_COMPLETED_ALL_STARS);
        }
    } else if (step && record->isNewProgress()) {
        // A step that gives no stars counts as one treasure.
        _treasureProgress.setElemCount(1, mapId, stepIndex);
    }
    checkBoosterUnlock(step, map);
}

int MapProgressCache::getLevel(int mapId) const {
    const Ref<MapProgressSession> record = _records->getProgress(mapId);
    return record ? record->level() : 0;
}

LastMap MapProgressCache::countMaps(const std::vector<Ref<BoMap>>& maps) {
    LastMap lastMap;
    int mapsWithProgress = 0;
    bool isLatestComplete = false;
    for (const Ref<BoMap>& map : maps) {
        for (const MapPositions::Step& position : map->positions().steps()) {
            if (position.type == MapPositions::Step::TYPE_STAR) {
                _starProgress.AddExpectedTotalElements(BaseProgressSession::MAX_STARS, map->id());
            }
        }
        if (const Ref<MapProgressSession> record = _records->getProgress(map->id())) {
            ++mapsWithProgress;
            isLatestComplete = isComplete(*map, *record);
            countRecord(map, *record);
        } else if (!lastMap.map) {
            // With records for the first two maps and none for the third, this holds the third
            // map, whether the second is complete, and 2. The loop goes on, since later maps still
            // add to the totals.
            lastMap = {map, isLatestComplete, mapsWithProgress};
        }
    }
    return lastMap;
}

void MapProgressCache::countRecord(const Ref<BoMap>& map, MapProgressSession& record) {
    for (int index = 0; index < record.level(); ++index) {
        const Ref<BoStep> step = MapState::stepAt(*map, index);
        // Missing stars are worked out from the saved score before the count below reads them.
        if (!record.stars().has(index)) {
            record.updateStars(index, starsFor(step, record.scoreOfIndex(index)));
        }
        if (step.is<BoRandomStep>()) {
            _starProgress.setElemCount(record.starsCountOfIndex(index), map->id(), index);
        } else if (step) {
            _treasureProgress.setElemCount(1, map->id(), index);
        }
        checkBoosterUnlock(step, map);
    }
}

void MapProgressCache::checkBoosterUnlock(const Ref<BoStep>& step, const Ref<BoMap>& map) {
    const auto unlocks = StaticGameData::boosterUnlockByLevel();
    const auto unlock = std::ranges::find(unlocks, MapState::stepLevel(step, map), &BoosterUnlock::level);
    // Winning a step again finds the same unlock, so an item id already listed is not added twice.
    if (unlock != unlocks.end() && std::ranges::count(_unlockedBoosters, unlock->itemId) == 0) {
        _unlockedBoosters.push_back(unlock->itemId);
    }
}

}
