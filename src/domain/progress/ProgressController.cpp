/*
 * Keeps the player's progress at run time and is where maps and bonus pages are unlocked. Wiring
 * supplies the session models, the post-construct step builds the bonus box rules, and init builds
 * the caches that most read queries go through. Unlocking writes into the session models and then
 * saves, while syncProgress has the serializer write all caches out. The map cache does not exist
 * before init, so queries that use it must wait for that call.
 */
#include "domain/progress/ProgressController.h"

#include "domain/analytics/LogController.h"
#include "domain/gamedata/StaticData.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/progress/BonusBoxListSession.h"
#include "domain/progress/MapListSession.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/session/SessionModelDefs.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/errors/Warning.h"
#include "platform/inject/Wiring.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quarrow::inline domain {

// The helpers get weak references back to this controller, so ownership runs one way and they do
// not keep it alive.
ProgressController::ProgressController(const Ref<CacheSerizalizer>& serializer)
    : _serializer(serializer), _mapStateHelper(this), _seasonStateHelper(this) {}

void ProgressController::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_progressModel, "progressModel");
    wiring.inject(_bonusProgressModel, "bonusProgressModel");
    wiring.inject(_gameModel, "gameModel");
    wiring.inject(_bonusContentFactory, "bonusContentFactory");
    wiring.postConstruct(&ProgressController::onProgressControllerPostConstruct);
}

// The bonus box rules need the injected factory, which the constructor does not have yet, so they
// are built once the wiring is done.
void ProgressController::onProgressControllerPostConstruct() {
    _bonusBoxHelper.emplace(this, _bonusContentFactory);
}

const BonusBoxState& ProgressController::bonusbox() const {
    if (!_bonusBoxHelper) {
        throw std::logic_error("the bonus boxes are read before the progress is wired");
    }
    return *_bonusBoxHelper;
}

void ProgressController::init() {
    _mapProgressCache = make<MapProgressCache>(_progressModel, _dispatcher);
    _mapProgressCache->init();
    updateLogLaziness();

    // init runs again after a load or reset. Without the clear, each box would be listed twice and
    // getBonusProgressCache would find the outdated cache first.
    _bonusProgressCaches.clear();
    for (const Ref<BonusBoxModel>& box : _bonusContentFactory->allBonusBoxes()) {
        _bonusProgressCaches.push_back(make<BonusProgressCache>(box, _bonusProgressModel, _dispatcher));
        _bonusProgressCaches.back()->init();
    }
}

int ProgressController::numLockedBoosters() const {
    return StaticGameData::totalBoosterUnlockable() - _gameModel->boostersInventory()->numBoosterUnllocked();
}

Ref<IListSession> ProgressController::baseProgressModel() const {
    return _progressModel;
}

// Null for an id that no box has, and for every id until init has filled the list.
Ref<BonusProgressCache> ProgressController::getBonusProgressCache(int bonusBoxId) const {
    const auto found = std::ranges::find(_bonusProgressCaches, bonusBoxId, &BonusProgressCache::bonusBoxId);
    return found == _bonusProgressCaches.end() ? nullptr : *found;
}

Ref<MapProgressSession> ProgressController::mapProgressFromId(int mapId) const {
    return _progressModel->getProgress(mapId);
}

bool ProgressController::mapCreateProgress(int mapId) {
    if (mapProgressFromId(mapId)) {
        return false;
    }
    // The search spans all seasons, so a map that opens a season is still checked against the one
    // before it.
    const Ref<BoMap> previous = MapState::previousMap(MapState::mapIdToMap(mapId), true);
    // Only a shut gate on the previous map blocks; an ungated previous map does not, even if it is
    // unfinished. Without a previous map isGateEnabled answers no, so the warning never reads an
    // empty one.
    if (MapState::isGateEnabled(previous) && !map().isUnlocked(previous)) {
        warning(fmt::format("ProgressController: Attempting to create a map progress while previous map is still "
                            "locked! gmid: {} - mid: {} - uid: {}",
                            previous->id(), mapId, TamselConfig::instance().userID()));
        return false;
    }
    // The empty record is itself the unlocking, because hasProgress asks for nothing more than its
    // existence.
    _progressModel->mapProgressions[mapId] = make<MapProgressSession>();
    save();
    return true;
}

// Tries on a map without a record are dropped. The count changes without a save, which is left to
// the caller.
void ProgressController::incrementStepTries(int mapId, int stepIndex) {
    if (const Ref<MapProgressSession> record = mapProgressFromId(mapId)) {
        record->incrementStepTries(stepIndex);
    }
}

void ProgressController::unlockBonusPage(const Ref<BonusPageModel>& page, bool autoSave) {
    const Ref<BonusBoxModel> box = page->bbox();
    _bonusProgressModel->createProgressUpToIndex(box->saga()->id(), box->season()->id(), page->pageIdx());
    // With autoSave off, the caller has to save and sync, for instance once after unlocking
    // several pages.
    if (autoSave) {
        save();
        syncProgress({SessionModelDefs::STATE_BONUS_MAP_UNLOCKED});
    }
}

void ProgressController::save() {
    _progressModel->save();
    _bonusProgressModel->save();
    updateLogLaziness();
}

void ProgressController::syncProgress(std::vector<std::string> state, SyncParams additinalParams) {
    // The states given here replace any that the parameters already carry.
    additinalParams.state = std::move(state);
    if (const Ref<LogController> log = LogController::instance()) {
        log->saveGlobalLogSession();
    }
    _serializer->saveAllCaches(additinalParams);
}

void ProgressController::updateLogLaziness() const {
    if (const Ref<LogController> log = LogController::instance()) {
        // The log turns lazy as soon as one map is complete. Both init and save come through here,
        // so the setting follows a reset as well as new progress.
        log->setLazy(map().hasFinishedFirstMap());
    }
}

}
