/*
 * Owns the game data modules and drives their loading. `load` attaches the loader once; its
 * COMPLETE event leads to `onLoaded`, which selects the maps, fills the modules and announces the
 * result. `invalidate` empties the modules and launches the same loader again, so it needs an
 * earlier `load`. Whether a load has ever succeeded decides if a failure is thrown or just
 * reported.
 */
#include "domain/gamedata/StaticData.h"

#include "domain/gamedata/MapSelection.h"
#include "domain/progress/bonus/BonusContentContext.h"
#include "domain/store/OnceChanceOfferDataModel.h"
#include "domain/store/PromoDataModel.h"
#include "lumo/errors/BaseError.h"
#include "lumo/errors/Warning.h"
#include "platform/core/Runtime.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {

StaticData& StaticData::instance() {
    return Runtime::get<StaticData>();
}

StaticData::StaticData() {
    createModules();
}

void StaticData::createModules() {
    _modules = {};
    _bonusContentContext = make<BonusContentContext>();
    _promoData = make<PromoDataModel>();
    _onceChanceOfferData = make<OnceChanceOfferDataModel>();
}

void StaticData::load(const Ref<StaticDataLoader>& loader) {
    // The first loader is kept for good, so a second call is refused with a warning; later loads
    // go through `invalidate`.
    if (_loader) {
        warning("double static data load canceled");
        return;
    }
    _loader = loader;
    // The listeners must be attached before `launch`, because a loader such as
    // TextStaticDataLoader completes inside that call.
    _loader->on(CommonEvent::COMPLETE, this, &StaticData::onLoaded);
    _loader->on(StaticDataLoader::LOADING_FAIL, this, &StaticData::onLoadingFailed);
    _loader->launch();
}

void StaticData::invalidate() {
    // Has to be cleared before the launch, or `onLoaded` would ignore the new data.
    _initialized = false;
    createModules();
    _loader->launch();
}

void StaticData::setBuyableModule(const Ref<IBuyableModule>& module) {
    _buyableModule = module;
    // Sent after the assignment, so listeners already find the new module.
    dispatch(BUYABLE_MODULE_SET);
}

void StaticData::onLoaded() {
    if (_initialized) {
        return;
    }
    try {
        Json& file = _loader->data();
        // Text that was not valid JSON arrives here as null and is rejected.
        if (!file.is_object()) {
            throw GameDataError("gamedata.json is not a valid JSON object");
        }
        // Must precede the modules, which would otherwise build records from the unselected maps.
        selectMaps(file);
        _modules.initialize(file);
    } catch (const GameDataError& error) {
        // Listeners hear of the failure first. The error then propagates if nothing was ever
        // loaded; after an earlier success it becomes a warning, and `_initialized` stays false so
        // that the next COMPLETE is handled.
        dispatch(StaticDataLoader::LOADING_FAIL, std::string(UNUSABLE_FILE));
        if (!_loadedBefore) {
            throw;
        }
        warning(error.what());
        return;
    }
    _loadedBefore = true;
    dispatch(CommonEvent::COMPLETE);
    _initialized = true;
}

void StaticData::onLoadingFailed(const std::string& file) {
    dispatch(StaticDataLoader::LOADING_FAIL, file);
    // After a change of language the player can go back to the old one; at start-up there is nothing to play.
    if (!_loadedBefore) {
        throw ResourceLoadError(file);
    }
}

void StaticData::Modules::initialize(const Json& file) {
    for (IStaticDataModule* module :
         std::initializer_list<IStaticDataModule*>{&global, &itemInfos, &grids, &gridsByGroup, &gridsByWorld, &distribs,
                                                   &maps, &sagas, &seasons, &steps, &worlds, &packs, &rewardPacks}) {
        // A missing field stops the load with an error that names it; the modules earlier in the
        // list are filled by then.
        if (!file.contains(module->field())) {
            throw GameDataError(fmt::format("gamedata.json, field {} is missing", module->field()));
        }
        module->initialize(json::field(file, module->field()));
    }
}

}
