/*
 * Starts the mobile game and keeps the player's place right across reloads of the saved state. The
 * first load ends on the start screen and sets _finishedInit; a later one compares the fresh state
 * with the snapshot in _adv and rebuilds the map or the selector where needed. A sync request
 * takes that snapshot just before it asks for the reload. Deep links are stored whenever they
 * arrive, but followed from here only once the first landing is done.
 */
#include "app/commands/MobileStartupCommand.h"

#include "domain/gamedata/StaticData.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "domain/session/SessionModelDefs.h"
#include "features/play/GameController.h"
#include "features/selector/MapSelectorScreen.h"
#include "features/tutorial/PpTutorialDummyMessageBoxHelper.h"
#include "lumo/context/LoadingTracker.h"
#include "lumo/context/MobileConfig.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/AppEvents.h"
#include "platform/device/Lifecycle.h"
#include "ui/screens/ScreenController.h"

namespace quarrow::inline app {

void MobileStartupCommand::internalExec() {
    LoadingTracker::track(&LoadingTracker::STEP_UI_INIT);
    Lifecycle::instance().on(Lifecycle::INVOKE, this, &MobileStartupCommand::onInvoke, {.retain = true});
    if (const TamselConfig& config = TamselConfig::instance(); config.isCheatEnabled() && config.isMobile()) {
        _dispatcher->bubble(GameEvent::ADMIN_CONSOLE);
    }
    _gameModel->globalSerializer()->on(GameEvent::SYNC_PROGRESS, this, &MobileStartupCommand::onSyncRequest);
    loadCaches({SessionModelDefs::STATE_MOBILE_LANDING, SessionModelDefs::STATE_MESSAGE_CENTER});
    _dispatcher->bubble(GameEvent::CMD_GENERATE_BONUS_CONTENT);
    updateHpRefillState();
}

void MobileStartupCommand::startupLoadHandler() {
    if (!_finishedInit) {
        LoadingTracker::track(&LoadingTracker::STEP_SYNCHRO_LOADING);
    }
    _progressController->init();
    _dispatcher->bubble(GameEvent::OG_CONSOLE);
    // _adv is empty until the first sync request, so a plain first load skips the comparison.
    if (_adv && hasAdvancedSince(*_adv)) {
        _gameplaySessionController->resetNewProgressFlag();
    }
    updateHpRefillState();
    PpTutorialDummyMessageBoxHelper::trigger();

    if (!_finishedInit) {
        // This runs on the first load only; on a reload the player may be inside a grid whose life
        // is rightly spent.
        giveBackUnfinishedGridLife();
        if (!resetStartScreen()) {
            _gameController->goToStartScreen();
        }
        _finishedInit = true;
    } else if (_adv) {
        landAgain(*_adv);
    }
}

void MobileStartupCommand::updateHpRefillState() {
    // The cache is saved only when releaseLives reports a change.
    if (releaseLives()) {
        _gameModel->hpCache()->save();
    }
}

// No life comes back with time during the lives first-use period, and every way out of a grid gives back the life its
// start took (a win, a retry, a quit) but a game that ends inside the grid. A player whom that left without a life
// could not go on once the period stops waiving the cost of a start, so the life comes back at the next landing.
void MobileStartupCommand::giveBackUnfinishedGridLife() {
    HpModel& lives = *_gameModel->hpCache();
    // Only the shortfall is given: with a start cost of 3 and 1 life left, 2 come back, and with 3
    // or more lives nothing does.
    if (settingsContext().HP_FUE && lives.hp() < lives.startGameHpDecGD()) {
        lives.winHp(lives.startGameHpDecGD() - lives.hp());
    }
}

void MobileStartupCommand::onInvoke(const std::vector<std::string>& arguments) {
    // An invocation without arguments clears the stored link, so an old one is not followed later.
    MobileConfig::instance().setArgumentsFbUrl(arguments.empty() ? "" : arguments.front());
    if (!arguments.empty() && _finishedInit) {
        goToStepLanding();
    }
}

void MobileStartupCommand::onSyncRequest() {
    // The snapshot must come before loadCaches, since afterwards the models may already hold the
    // reloaded state.
    _adv = instantStatus();
    loadCaches({SessionModelDefs::STATE_MOBILE_LANDING});
}

MobileStartupCommand::AdvanceStatus MobileStartupCommand::instantStatus() const {
    return {.saga = _sessionModel->currentSagaIndex(),
            .season = _sessionModel->currentSeasonIndex(),
            .map = _sessionModel->currentMapId(),
            .step = _sessionModel->currentStepIndex(),
            .maxstep = _progressController->map().lastStepIndex(_sessionModel->currentMap())};
}

bool MobileStartupCommand::hasAdvancedSince(const AdvanceStatus& before) const {
    const StaticData& data = StaticData::instance();
    const Ref<BoSaga> saga = data.sagas().getSagaFromIndex(before.saga);
    const auto reach = [&](const AdvanceStatus& status) {
        // Pairs compare the map's place in the saga first and the step second: (4, 0) is beyond
        // (3, 9), and (3, 5) is beyond (3, 4). Both states are measured in the saga of the earlier
        // one.
        return std::pair(data.maps().getMapIndex(saga->id(), status.map), status.maxstep);
    };
    // The null test stands first because reach dereferences saga.
    return saga && reach(instantStatus()) > reach(before);
}

void MobileStartupCommand::landAgain(const AdvanceStatus& before) {
    if (resetStartScreen()) {
        return;
    }
    // A map screen is rebuilt only if some part of the status changed, be it forward or back,
    // whereas a selector below is rebuilt after every reload.
    if (_screenController->isScreenOfTypeName("MapScreen") && instantStatus() != before) {
        landOnMapAgain(before);
    }
    if (const auto selector = _screenController->getScreenOfType<MapSelectorScreen>();
        selector && selector->currentCard()) {
        rebuildSelector(*selector);
    }
}

// The caller must have checked that there is a current card, and must keep the selector alive, as
// it is still read after the screens are removed.
void MobileStartupCommand::rebuildSelector(const MapSelectorScreen& selector) {
    const bool isHard = _gameModel->isCurrentSagaHardcore();
    const int seasonId = selector.currentCard()->seasonId();
    const int cardId = CardContainer::cardToMapId(selector.currentCard());
    _gameController->removeAllScreens();
    if (!selector.launching()) {
        _screenController->setScreens<MapSelectorScreen>(
            make<MapSelectorScreenParams>(isHard, seasonId, false, cardId));
        return;
    }
    // The selector was in the middle of a launch, so its replacement has to take that up again.
    // The callback looks the new selector up when it runs, and does nothing if the player has left
    // it by then.
    const Callback<> resume{this, [this, cardId] {
                                if (const auto rebuilt = _screenController->getScreenOfType<MapSelectorScreen>()) {
                                    rebuilt->resumeActivate({}, cardId);
                                }
                            }};
    _screenController->setScreens<MapSelectorScreen>(
        make<MapSelectorScreenSwapParams>(isHard, seasonId, false, cardId, resume));
}

void MobileStartupCommand::landOnMapAgain(const AdvanceStatus& before) {
    _gameController->removeAllScreens();
    // A newly available map wins over the one the player stood on before the reload; if neither
    // can be found, the start screen is the way out.
    Ref<BoMap> map = _gameController->checkNewAvailableMaps();
    if (!map) {
        map = MapState::mapIdToMap(before.map);
    }
    if (!map) {
        _gameController->goToStartScreen();
        return;
    }
    // The saga and the session's map are set first, because goToCurrentMap is given no map, only
    // the step held before the reload.
    _gameModel->setSagaId(map->sagaId());
    _sessionModel->forceMapLoading(map);
    _gameController->goToCurrentMap(false, before.step);
}

}
