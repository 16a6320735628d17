#pragma once

#include "domain/persistence/CacheSerizalizer.h"
#include "domain/progress/BonusProgressCache.h"
#include "domain/progress/IRProgressController.h"
#include "domain/progress/MapProgressCache.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline domain {

/// The owner of the player's progress (bean "progressController"): it unlocks maps and bonus pages, and saves.
/// Results do not come here but to GameplaySessionController::addScore.
class ProgressController : public Object, public IRProgressController {
public:
    explicit ProgressController(const Ref<CacheSerizalizer>& serializer);

    void wire(Wiring& wiring) override;
    /// Builds the caches, which totals, levels and boosters are read from. Due after every load and every reset.
    virtual void init();

    const MapState& map() const override { return _mapStateHelper; }
    const SeasonState& season() const override { return _seasonStateHelper; }
    /// Throws before the wiring.
    const BonusBoxState& bonusbox() const override;
    Ref<GameModel> igameModel() const override { return _gameModel; }
    IRGameplayElementAccumulator& mapStarProgress() const override { return _mapProgressCache->starProgress(); }
    IRGameplayElementAccumulator& mapTreasureProgress() const override { return _mapProgressCache->treasureProgress(); }
    int getMapLevel(int mapId) const override { return _mapProgressCache->getLevel(mapId); }
    Ref<IRMapProgressSession> getIRMapProgressSession(int mapId) const override { return mapProgressFromId(mapId); }
    Ref<IRProgressCache> getIRBonusProgressCache(int bonusBoxId) const override {
        return getBonusProgressCache(bonusBoxId);
    }
    const std::vector<int>& unlockedBoosters() const override { return _mapProgressCache->unlockedBoosters(); }
    int numLockedBoosters() const override;
    Ref<CacheSerizalizer> globalSerializer() const override { return _serializer; }
    Ref<IListSession> baseProgressModel() const override;
    Ref<MapListSession> progressModel() const override { return _progressModel; }
    Ref<BonusBoxListSession> bonusProgressModel() const override { return _bonusProgressModel; }

    const Ref<MapProgressCache>& mapProgressCache() const { return _mapProgressCache; }
    const std::map<int, LastMap>& lastMapBySagaId() const { return _mapProgressCache->lastMapBySagaId(); }
    Ref<BonusProgressCache> getBonusProgressCache(int bonusBoxId) const;
    /// One for each bonus box, in the order of the bonus content.
    const std::vector<Ref<BonusProgressCache>>& bonusProgressCaches() const { return _bonusProgressCaches; }
    Ref<MapProgressSession> mapProgressFromId(int mapId) const;

    /// Unlocks the map. False when it has a record already, or lies behind a shut gate.
    bool mapCreateProgress(int mapId);
    void incrementStepTries(int mapId, int stepIndex);
    /// Also unlocks the pages before it.
    void unlockBonusPage(const Ref<BonusPageModel>& page, bool autoSave = true);

    /// Marks the records as waiting for the next sync point.
    void save();
    /// A sync point: everything is written within a second. The states are names from SessionModelDefs.
    void syncProgress(std::vector<std::string> state, SyncParams additinalParams = {});

private:
    void onProgressControllerPostConstruct();
    void updateLogLaziness() const;

    Injected<EventDispatcher> _dispatcher;
    Injected<MapListSession> _progressModel;
    Injected<BonusBoxListSession> _bonusProgressModel;
    Injected<GameModel> _gameModel;
    Injected<BonusContentFactory> _bonusContentFactory;

    Ref<CacheSerizalizer> _serializer;
    MapState _mapStateHelper;
    SeasonState _seasonStateHelper;
    std::optional<BonusBoxState> _bonusBoxHelper;
    Ref<MapProgressCache> _mapProgressCache;
    std::vector<Ref<BonusProgressCache>> _bonusProgressCaches;
};

}
