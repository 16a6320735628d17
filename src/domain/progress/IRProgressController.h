#pragma once

#include "domain/progress/BonusBoxState.h"
#include "domain/progress/IProgressCache.h"
#include "domain/progress/MapProgressSession.h"
#include "domain/progress/MapState.h"
#include "domain/progress/SeasonState.h"

namespace quarrow::inline domain {

class BonusBoxListSession;
class CacheSerizalizer;
class GameModel;
class MapListSession;

/// The player's progress as screens, popups and models read it (bean "progressController").
class IRProgressController {
public:
    virtual ~IRProgressController() = default;

    virtual const MapState& map() const = 0;
    virtual const SeasonState& season() const = 0;
    virtual const BonusBoxState& bonusbox() const = 0;
    virtual Ref<GameModel> igameModel() const = 0;

    /// By map id and step index.
    virtual IRGameplayElementAccumulator& mapStarProgress() const = 0;
    virtual IRGameplayElementAccumulator& mapTreasureProgress() const = 0;
    /// The number of steps won on the map.
    virtual int getMapLevel(int mapId) const = 0;
    virtual Ref<IRMapProgressSession> getIRMapProgressSession(int mapId) const = 0;

    /// Both are empty for a box that has no cache. The stars go by page and spot index; do not keep the pointer.
    virtual Ref<IRProgressCache> getIRBonusProgressCache(int bonusBoxId) const = 0;
    IRGameplayElementAccumulator* getBonusStarProgress(int bonusBoxId) const {
        const Ref<IRProgressCache> cache = getIRBonusProgressCache(bonusBoxId);
        return cache ? &cache->starProgress() : nullptr;
    }

    /// The boosters whose levels have been won, whether or not they have been handed over yet.
    virtual const std::vector<int>& unlockedBoosters() const = 0;
    /// The boosters that have not been handed over.
    virtual int numLockedBoosters() const = 0;

    virtual Ref<CacheSerizalizer> globalSerializer() const = 0;
    virtual Ref<IListSession> baseProgressModel() const = 0;
    /// Empty in a layout that has no maps.
    virtual Ref<MapListSession> progressModel() const = 0;
    virtual Ref<BonusBoxListSession> bonusProgressModel() const = 0;
};

}
