/*
 * Works out where the player stands in a quest by combining the static seasons, quests and maps
 * with the progress records. The static functions need no progress, while the others reach it
 * through the weak controller reference and leave the rules for single maps to MapState. Seasons
 * are neighbours by position in the season list, not by id. The queries change nothing;
 * checkMapsProgressIntegrity is the one function that writes, as it can open a gate and save.
 */
#include "domain/progress/SeasonState.h"

#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/progress/MapListSession.h"
#include "domain/progress/ProgressController.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/errors/Warning.h"
#include "lumo/i18n/Translate.h"

#include <algorithm>
#include <fmt/format.h>

namespace quarrow::inline domain {
namespace {

using MapList = BoMaps::MapList;

const std::vector<Ref<BoSeason>>& seasons() {
    return StaticData::instance().seasons().getSeasons();
}

/// The season so many places further on in season order.
Ref<BoSeason> neighbourOf(const Ref<BoSeason>& season, int offset) {
    // An empty or unknown season ends up at the end of the list and gives null. An offset that
    // leaves the list does too: the first season with offset -1 asks for index -1, which
    // seasonIndexToSeason answers with null.
    const auto found = season ? std::ranges::find(seasons(), season->id(), &BoSeason::id) : seasons().end();
    if (found == seasons().end()) {
        return nullptr;
    }
    return SeasonState::seasonIndexToSeason(static_cast<int>(found - seasons().begin()) + offset);
}

// A missing quest gives an empty list, so callers can loop over it or count it without a check of
// their own.
MapList mapsOf(const Ref<BoSaga>& saga) {
    return saga ? StaticData::instance().maps().getMapsBy(saga->id()) : MapList();
}

MapList mapsOf(const Ref<BoSaga>& saga, const Ref<BoSeason>& season) {
    return saga && season ? StaticData::instance().maps().getMapsBy(saga->id(), season->id()) : MapList();
}

// Season id 0 counts as no season, just like an empty reference.
bool isNoSeason(const Ref<BoSeason>& season) {
    return !season || season->id() == 0;
}

// The detail is placed directly before "removing gate", so it is either empty or ends with a comma
// and a space.
void warnOfDeadLock(const BoMap& gated, std::string_view detail) {
    warning(fmt::format("Warning: Dead lock found in progress of [ {} ] on gated map [ {}], {}removing gate",
                        TamselConfig::instance().userID(), gated.id(), detail));
}

/// True when it has opened a gate.
bool removeDeadLock(ProgressController& progress, const Ref<BoSaga>& saga) {
    const MapState& rules = progress.map();
    const MapList maps = mapsOf(saga);
    bool hasLaterProgress = false;
    for (std::size_t end = maps.size(); end > 2; --end) {
        const Ref<BoMap>& later = maps[end - 1];
        const Ref<BoMap>& earlier = maps[end - 2];
        // The walk goes from the last map backwards and the flag stays set, so a record on any
        // later map counts for all the earlier pairs, not just for its direct neighbour.
        hasLaterProgress |= rules.hasProgress(later);
        if (!hasLaterProgress) {
            continue;
        }
        // The earlier map has been opened but its gate is still shut, although the player has
        // progress beyond it. A key on its existing record is enough.
        if (rules.hasProgress(earlier) && !rules.isUnlocked(earlier)) {
            progress.mapProgressFromId(earlier->id())->addKey(MapProgressSession::GAME_KEY);
            warnOfDeadLock(*earlier, fmt::format("its next map [{} ] has a progress, ", later->id()));
            return true;
        }
        // Here the gated map has no record at all. Say the second map is complete, the third is
        // gated without a record and the fourth has one: the third gets a record and then a key.
        // If the later map already has a record, mapCreateProgress returns false and the walk goes
        // on.
        if (rules.isComplete(earlier) && MapState::isGateEnabled(later) && progress.mapCreateProgress(later->id())) {
            progress.mapProgressFromId(later->id())->addKey(MapProgressSession::GAME_KEY);
            warnOfDeadLock(*later, "");
            return true;
        }
    }
    return false;
}

}

Ref<BoSeason> SeasonState::seasonIdToSeason(int seasonId) {
    return StaticData::instance().seasons().getSeasonFromId(seasonId);
}

Ref<BoSeason> SeasonState::seasonIndexToSeason(int idx) {
    return idx >= 0 && idx < std::ssize(seasons()) ? seasons()[static_cast<std::size_t>(idx)] : nullptr;
}

Ref<BoSaga> SeasonState::sagaIdToSaga(int sagaId) {
    return StaticData::instance().sagas().getSagaFromId(sagaId);
}

Ref<BoSaga> SeasonState::mainSaga() {
    return sagaIdToSaga(BoSaga::MAIN_SAGA_ID);
}

Ref<BoSaga> SeasonState::legSaga() {
    return sagaIdToSaga(BoSaga::HARD_SAGA_ID);
}

std::string SeasonState::getSagaSeasonLabelStr(const Ref<BoSaga>& saga, const Ref<BoSeason>& season) {
    // The no-break space keeps the word "Season" and its number on the same line.
    return saga && season ? Z_("- %1 quest Season\u00A0%2 -", saga->displayName(), season->order()) : "";
}

Ref<BoSeason> SeasonState::previousSeason(const Ref<BoSeason>& season) {
    return neighbourOf(season, -1);
}

Ref<BoSeason> SeasonState::nextSeason(const Ref<BoSeason>& season) {
    return neighbourOf(season, +1);
}

bool SeasonState::isLastSeason(const Ref<BoSeason>& season) {
    return season && !seasons().empty() && seasons().back()->id() == season->id();
}

// After the last season there is no next one, so the map list is empty and the answer is no.
bool SeasonState::hasNextSeasonAvailableMap(const Ref<BoSaga>& saga, const Ref<BoSeason>& season) {
    return std::ranges::any_of(mapsOf(saga, nextSeason(season)), &MapState::isAvailable);
}

int SeasonState::globalMapIndex(const Ref<BoMap>& map) {
    if (!map) {
        return 0;
    }
    int index = map->order();
    // Steps back season by season until none is left. A map of order 2 in the third season, after
    // seasons of 20 and 18 maps, gets 2 + 18 + 20 = 40.
    for (auto season = previousSeason(seasonIdToSeason(map->seasonId())); season; season = previousSeason(season)) {
        index += static_cast<int>(mapsOf(sagaIdToSaga(map->sagaId()), season).size());
    }
    return index;
}

int SeasonState::starsMax(const Ref<BoSaga>& saga, const Ref<BoSeason>& season) {
    return MapState::starsMax() * static_cast<int>(mapsOf(saga, season).size());
}

bool SeasonState::isNextSeasonUnlocked(const Ref<BoSaga>& saga, const Ref<BoSeason>& season) const {
    return isSeasonComplete(saga, season) && hasNextSeasonAvailableMap(saga, season);
}

bool SeasonState::isSeasonComplete(const Ref<BoSaga>& saga, const Ref<BoSeason>& season) const {
    const MapList maps = mapsOf(saga, season);
    // The test for an empty list must come before back(). A real season without maps is therefore
    // not complete, while a missing season is.
    return isNoSeason(season) || (!maps.empty() && _progress->map().isComplete(maps.back()));
}

bool SeasonState::isSeasonAvailablePartComplete(const Ref<BoSaga>& saga, const Ref<BoSeason>& season) const {
    MapList maps = mapsOf(saga, season);
    // Drops the maps at the end that are not shown yet: of 10 maps with the last 3 still hidden,
    // the seventh decides. One map is always kept, so if none is shown the first one decides.
    while (maps.size() > 1 && !MapState::isAvailable(maps.back())) {
        maps.pop_back();
    }
    return isNoSeason(season) || (!maps.empty() && _progress->map().isComplete(maps.back()));
}

// Locked means that no map of the season is both shown and unlocked. An empty season puts the
// question to the whole quest.
bool SeasonState::isSeasonLocked(const Ref<BoSaga>& saga, const Ref<BoSeason>& season) const {
    return !lastUnlockedMapOfSaga(saga, season);
}

Ref<BoMap> SeasonState::lastUnlockedMapOfSaga(const Ref<BoSaga>& saga, const Ref<BoSeason>& season) const {
    const MapState& rules = _progress->map();
    Ref<BoMap> last;
    for (const Ref<BoMap>& map : season ? mapsOf(saga, season) : mapsOf(saga)) {
        // The result moves on only while the map it holds is complete, so it stops at the first
        // unfinished one. With maps 1 and 2 complete and 3 and 4 open, it is 3; with all four
        // complete, it is 4.
        if (rules.isAvailableAndUnlocked(map) && (!last || rules.isComplete(last))) {
            last = map;
        }
    }
    return last;
}

Ref<BoMap> SeasonState::lastUnlockedMapOfSagaFromAllSeasons(const Ref<BoSaga>& saga) const {
    return lastUnlockedMapOfSaga(saga, nullptr);
}

Ref<BoMap> SeasonState::firstNonCompleteMap(const Ref<BoSaga>& saga) const {
    const MapList maps = mapsOf(saga);
    Ref<BoMap> map = lastUnlockedMapOfSagaFromAllSeasons(saga);
    // When nothing is open yet, the quest starts at its first map. A quest without maps gives
    // null.
    if (!map && !maps.empty()) {
        map = maps.front();
    }
    const MapState& rules = _progress->map();
    const Ref<BoMap> next = MapState::nextMap(map);
    // The next map may still lack a record, which is why the search above did not return it. It is
    // offered when it is shown, has no gate and is not waiting for its start date; otherwise the
    // completed map stays the answer.
    const bool isNextOpen =
        MapState::isAvailable(next) && !MapState::isGateEnabled(next) && !rules.isEarlyUnlockable(next);
    return rules.isComplete(map) && isNextOpen ? next : map;
}

int SeasonState::sagaLevel(int sagaId) const {
    const MapList& maps = StaticData::instance().maps().getMapsBy(sagaId);
    // The added 1 turns steps won into the next step's number: levels of 15, 15 and 4 give 35. An
    // opened first map with no step won gives 1, which sets it apart from the 0 of an unopened
    // quest.
    return !maps.empty() && _progress->map().hasProgress(maps.front()) ? 1 + stepsWonInARow(maps) : 0;
}

int SeasonState::globalStepIndexOfAllSeasons(const Ref<BoSaga>& saga) const {
    return stepsWonInARow(mapsOf(saga));
}

int SeasonState::globalStepIndexOf(const Ref<BoSaga>& saga, const Ref<BoSeason>& season) const {
    return stepsWonInARow(mapsOf(saga, season));
}

int SeasonState::starsCount(const Ref<BoSaga>& saga, const Ref<BoSeason>& season) const {
    int stars = 0;
    for (const Ref<BoMap>& map : mapsOf(saga, season)) {
        stars += _progress->map().starsCount(map);
    }
    return stars;
}

bool SeasonState::hardcoreUnlocked() const {
    const StaticGameData& global = StaticData::instance().global();
    // Only the steps of the first season count here. The comparison below is strict, so with an
    // unlock level of 30 the player needs 30 steps won, which makes level 31. A legendaryTutoCount
    // above 0 opens the quest whatever the level.
    const int level = globalStepIndexOf(sagaIdToSaga(global.hardcoreUnlockSagaId()), seasonIndexToSeason(0)) + 1;
    return TamselDataStore::instance().legendaryTutoCount() > 0 || level > global.hardcoreUnlockLevel();
}

void SeasonState::checkMapsProgressIntegrity(bool checkMain, bool checkLeg) const {
    // The rules hold just the read interface, but a repair has to create records, so it needs the
    // concrete controller. If the main quest had a gate to open, the second quest is not examined
    // in this call.
    const auto progress = _progress.as<ProgressController>();
    if (progress &&
        ((checkMain && removeDeadLock(*progress, mainSaga())) || (checkLeg && removeDeadLock(*progress, legSaga())))) {
        // mapCreateProgress has saved already, but before the key was added, so the records are
        // saved once more.
        progress->progressModel()->save();
    }
}

int SeasonState::stepsWonInARow(const MapList& maps) const {
    int steps = 0;
    for (const Ref<BoMap>& map : maps) {
        const Ref<BaseProgressSession> record =
            _progress->baseProgressModel()->getBaseProgress(std::to_string(map->id()));
        // A gap ends the count, even if later maps have records: levels of 15 and 7, then no
        // record, then 3 give 22.
        if (!record) {
            break;
        }
        steps += record->level();
    }
    return steps;
}

}
