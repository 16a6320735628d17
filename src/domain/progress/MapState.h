#pragma once

#include "platform/core/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace quarrow::inline domain {

class BoMap;
class BoStep;
class IRProgressController;
class MapProgressSession;

/// The rules of which maps are shown, open and finished. Every query takes an empty map, and answers no or 0.
class MapState {
public:
    static constexpr int STEP_PER_MAP = 15;

    explicit MapState(const Weak<IRProgressController>& progress) : _progress(progress) {}

    static Ref<BoMap> mapIdToMap(int mapId);
    /// The map's position in its quest and season, or -1.
    static int mapToIndex(const Ref<BoMap>& map);
    static Ref<BoMap> previousMap(const Ref<BoMap>& map, bool fromAllSeasons = false);
    static Ref<BoMap> nextMap(const Ref<BoMap>& map, bool fromAllSeasons = false);
    /// The step's number in its quest, from 1; -1 without a step. The map defaults to the step's own.
    static int stepLevel(const Ref<BoStep>& step, const Ref<BoMap>& map = {});
    /// The step at a position of the map's layout; empty when there is none.
    static Ref<BoStep> stepAt(const BoMap& map, int stepIndex);

    static bool isGateEnabled(const Ref<BoMap>& map);
    /// Its teasing date has passed, so it is shown.
    static bool isAvailable(const Ref<BoMap>& map);
    static int starsMax() { return STARS_PER_MAP; }

    bool hasProgress(const Ref<BoMap>& map) const { return static_cast<bool>(recordOf(map)); }
    bool isComplete(const Ref<BoMap>& map) const;
    /// It is locked and its start date lies ahead.
    bool isEarlyUnlockable(const Ref<BoMap>& map) const;
    bool isUnlocked(const Ref<BoMap>& map) const;
    bool isAvailableAndUnlocked(const Ref<BoMap>& map) const { return isAvailable(map) && isUnlocked(map); }
    bool isAvailableOrUnlocked(const Ref<BoMap>& map) const { return isAvailable(map) || isUnlocked(map); }

    bool hasFinishedFirstMap() const { return completeCount() > 0; }
    int completeCount() const { return countComplete(std::nullopt); }
    int completeCountBySaga(int sagaId) const { return countComplete(sagaId); }

    /// The index of the next step to play.
    int lastStepIndex(const Ref<BoMap>& map) const;
    /// A step's index in its season: the steps of the complete maps before this one, plus `localStepIndex`.
    int globalStepIndex(const Ref<BoMap>& map, int localStepIndex = 0) const;
    int starsCount(const Ref<BoMap>& map) const;

    /// None for a map without a record.
    std::optional<std::vector<std::string>> gateUnlockersUids(const Ref<BoMap>& map) const;
    /// The maps whose gates have opened since the last call.
    std::vector<Ref<BoMap>> getNewGateUnlockedMaps() const;

private:
    static constexpr int STARS_PER_MAP = 30;

    Ref<const MapProgressSession> recordOf(const Ref<BoMap>& map) const;
    int countComplete(std::optional<int> sagaId) const;

    Weak<IRProgressController> _progress;
};

}
