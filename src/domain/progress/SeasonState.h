#pragma once

#include "platform/core/Object.h"

#include <string>
#include <vector>

namespace quarrow::inline domain {

class BoMap;
class BoSaga;
class BoSeason;
class IRProgressController;

/// The rules of seasons and quests (sagas). Every query takes an empty quest or season.
class SeasonState {
public:
    explicit SeasonState(const Weak<IRProgressController>& progress) : _progress(progress) {}

    static Ref<BoSeason> seasonIdToSeason(int seasonId);
    static Ref<BoSeason> seasonIndexToSeason(int idx);
    static Ref<BoSaga> sagaIdToSaga(int sagaId);
    static Ref<BoSaga> mainSaga();
    static Ref<BoSaga> legSaga();
    /// Such as "- Main quest Season 1 -".
    static std::string getSagaSeasonLabelStr(const Ref<BoSaga>& saga, const Ref<BoSeason>& season);

    static Ref<BoSeason> previousSeason(const Ref<BoSeason>& season);
    static Ref<BoSeason> nextSeason(const Ref<BoSeason>& season);
    static bool isLastSeason(const Ref<BoSeason>& season);
    static bool hasNextSeasonAvailableMap(const Ref<BoSaga>& saga, const Ref<BoSeason>& season);
    /// The map's order, plus the maps of its quest in the seasons before its own.
    static int globalMapIndex(const Ref<BoMap>& map);
    static int starsMax(const Ref<BoSaga>& saga, const Ref<BoSeason>& season);

    bool isNextSeasonUnlocked(const Ref<BoSaga>& saga, const Ref<BoSeason>& season) const;
    /// Whether the season's last map, or the last one shown so far, is complete. Both are true without a season.
    bool isSeasonComplete(const Ref<BoSaga>& saga, const Ref<BoSeason>& season) const;
    bool isSeasonAvailablePartComplete(const Ref<BoSaga>& saga, const Ref<BoSeason>& season) const;
    bool isSeasonLocked(const Ref<BoSaga>& saga, const Ref<BoSeason>& season) const;

    /// Of the maps that are shown and unlocked, the first that is not complete, else the last. Without a season, in
    /// all seasons.
    Ref<BoMap> lastUnlockedMapOfSaga(const Ref<BoSaga>& saga, const Ref<BoSeason>& season) const;
    Ref<BoMap> lastUnlockedMapOfSagaFromAllSeasons(const Ref<BoSaga>& saga) const;
    /// The map on which the quest goes on. It never steps into the next season by itself.
    Ref<BoMap> firstNonCompleteMap(const Ref<BoSaga>& saga) const;

    /// The number of the quest's next step; 0 before its first map has been opened.
    int sagaLevel(int sagaId) const;
    /// The steps won, counted up to the first map without a record.
    int globalStepIndexOfAllSeasons(const Ref<BoSaga>& saga) const;
    int globalStepIndexOf(const Ref<BoSaga>& saga, const Ref<BoSeason>& season) const;
    int starsCount(const Ref<BoSaga>& saga, const Ref<BoSeason>& season) const;
    /// The legendary quest is open.
    bool hardcoreUnlocked() const;

    /// Opens one gate that stands shut before maps which have progress, if there is such a gate.
    void checkMapsProgressIntegrity(bool checkMain = true, bool checkLeg = true) const;

private:
    int stepsWonInARow(const std::vector<Ref<BoMap>>& maps) const;

    Weak<IRProgressController> _progress;
};

}
