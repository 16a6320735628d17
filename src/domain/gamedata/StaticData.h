#pragma once

#include "domain/gamedata/BoMap.h"
#include "domain/gamedata/BoPack.h"
#include "domain/gamedata/BoSaga.h"
#include "domain/gamedata/BoSeason.h"
#include "domain/gamedata/BoStep.h"
#include "domain/gamedata/GridPools.h"
#include "domain/gamedata/StaticDataLoader.h"
#include "domain/gamedata/StaticGameData.h"

namespace quarrow::inline domain {

class BonusContentContext;
class IBuyableModule;
class OnceChanceOfferDataModel;
class PromoDataModel;

/// The read-only game data of the current language.
///
/// Sends CommonEvent::COMPLETE after every successful load, and StaticDataLoader::LOADING_FAIL after one that failed.
/// Records outlive a reload, but then belong to the discarded set.
class StaticData : public EventDispatcher {
public:
    static constexpr EventType<> BUYABLE_MODULE_SET{"staticdata.BuyableModuleSet"};
    /// What LOADING_FAIL names when the file was read, but is of no use.
    static constexpr std::string_view UNUSABLE_FILE = "gamedata.json";

    static StaticData& instance();

    /// Starts the first load.
    void load(const Ref<StaticDataLoader>& loader);
    /// Empties the modules and loads again with the same loader.
    void invalidate();
    /// Still false while the listeners of COMPLETE run.
    [[nodiscard]] bool initialized() const { return _initialized; }

    [[nodiscard]] const StaticGameData& global() const { return _modules.global; }
    [[nodiscard]] const BoItemInfos& itemInfos() const { return _modules.itemInfos; }
    [[nodiscard]] const BoGrids& grids() const { return _modules.grids; }
    [[nodiscard]] BoGridsByGroup& gridsByGroup() { return _modules.gridsByGroup; }
    [[nodiscard]] BoGridsByWorld& gridsByWorld() { return _modules.gridsByWorld; }
    [[nodiscard]] const BoDistribModels& distribs() const { return _modules.distribs; }
    [[nodiscard]] const BoMaps& maps() const { return _modules.maps; }
    [[nodiscard]] const BoSagas& sagas() const { return _modules.sagas; }
    [[nodiscard]] const BoSeasons& seasons() const { return _modules.seasons; }
    [[nodiscard]] const BoSteps& steps() const { return _modules.steps; }
    [[nodiscard]] const BoWorlds& worlds() const { return _modules.worlds; }
    [[nodiscard]] const BoPacks& packs() const { return _modules.packs; }
    [[nodiscard]] const BoRewardPacks& rewardPacks() const { return _modules.rewardPacks; }

    /// These three start afresh at every reload.
    [[nodiscard]] const Ref<PromoDataModel>& promoData() const { return _promoData; }
    [[nodiscard]] const Ref<OnceChanceOfferDataModel>& onceChanceOfferData() const { return _onceChanceOfferData; }
    [[nodiscard]] const Ref<BonusContentContext>& bonusContentContext() const { return _bonusContentContext; }

    [[nodiscard]] const Ref<IBuyableModule>& buyableModule() const { return _buyableModule; }
    void setBuyableModule(const Ref<IBuyableModule>& module);

private:
    friend Maker;

    /// In the order in which they are initialised: each may read the ones before it.
    struct Modules {
        StaticGameData global;
        BoItemInfos itemInfos;
        BoGrids grids;
        BoGridsByGroup gridsByGroup;
        BoGridsByWorld gridsByWorld;
        BoDistribModels distribs;
        BoMaps maps;
        BoSagas sagas;
        BoSeasons seasons;
        BoSteps steps;
        BoWorlds worlds;
        BoPacks packs;
        BoRewardPacks rewardPacks;

        void initialize(const Json& file);
    };

    StaticData();

    void createModules();
    void onLoaded();
    void onLoadingFailed(const std::string& file);

    Modules _modules;
    Ref<StaticDataLoader> _loader;
    bool _initialized = false;
    bool _loadedBefore = false;
    Ref<PromoDataModel> _promoData;
    Ref<OnceChanceOfferDataModel> _onceChanceOfferData;
    Ref<BonusContentContext> _bonusContentContext;
    Ref<IBuyableModule> _buyableModule;
};

}
