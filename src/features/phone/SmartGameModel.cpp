/*
 * Answers questions about the level in play from one piece of shared state, the current session.
 * The number of grids, the last-grid test and the sessions for neighbouring grids are worked out
 * from its indices on demand, so they follow whatever setGameplaySession or adoptSession stored
 * last. A map session finds its grids in its step, any other in the bonus box's page and spot.
 * With no current session the grid methods answer 0, false or null.
 */
#include "features/phone/SmartGameModel.h"

#include "domain/gamedata/BoStep.h"
#include "domain/player/HpModel.h"
#include "domain/progress/BonusProgressCache.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/SeasonState.h"
#include "domain/progress/bonus/BonusBoxModel.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/session/BonusDataSession.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/MapDataSession.h"
#include "domain/session/SessionModel.h"
#include "lumo/context/SettingsContext.h"
#include "platform/inject/Wiring.h"

namespace quarrow::inline features {
namespace {

constexpr int PHONE_SEASON_ID = 1;

}

void SmartGameModel::wire(Wiring& wiring) {
    MobileGameModel::wire(wiring);
    wiring.inject(_scope, "gameplaySessionController");
    wiring.inject(_sessionModel, "sessionModel");
    wiring.inject(_bonusContentFactory, "bonusContentFactory");
    wiring.inject(_progressController, "progressController");
}

Ref<BonusBoxModel> SmartGameModel::bonusBox() const {
    return _bonusContentFactory->getBonusBoxBySagaAndSeason(SeasonState::mainSaga(),
                                                            SeasonState::seasonIdToSeason(PHONE_SEASON_ID));
}

bool SmartGameModel::isMapSession(const DataSession& session) {
    return dynamic_cast<const MapDataSession*>(&session) != nullptr;
}

// The session is installed before the lives are charged and startGame reports nothing back here,
// so a refused start still leaves this session current.
void SmartGameModel::setGameplaySession(const Ref<DataSession>& session) {
    _currentSession = session;
    _sessionModel->initBase(session);
    hpCache()->startGame();
}

// Only raises two refresh flags. The current session stays set, so sessionAt and the star counts
// still work after closing.
void SmartGameModel::closeSession() {
    settingsContext().AB_REFRESH_INIT_GDP = true;
    settingsContext().AB_REFRESH_INIT_SDP = true;
}

int SmartGameModel::gridsOfCurrentLevel() const {
    if (!_currentSession) {
        return 0;
    }
    if (isMapSession(*_currentSession)) {
        const Ref<BoStep> step = static_cast<const MapDataSession&>(*_currentSession).boStep();
        return step ? int(step->grids().size()) : 0;
    }
    const Ref<BonusBoxModel> box = bonusBox();
    return int(
        box->pageAt(_currentSession->globalScopeIdx())->spotAt(_currentSession->localScopeIdx())->grids().size());
}

// The grid index counts from 0: in a level of 3 grids, index 2 gives 2 + 1 >= 3, the last one.
bool SmartGameModel::isLastGrid() const {
    return _currentSession && _currentSession->gridScopeIdx() + 1 >= gridsOfCurrentLevel();
}

// The scope is switched before the range check, so a null answer has moved it too. Only the upper
// end is checked: the caller must not pass an offset that takes the index below 0. From grid 2 of
// a 3-grid level, offset 1 gives index 3 and null, offset -2 gives index 0.
Ref<DataSession> SmartGameModel::sessionAt(int offset) const {
    if (!_currentSession) {
        return nullptr;
    }
    const int grid = _currentSession->gridScopeIdx() + offset;
    const int step = _currentSession->localScopeIdx();
    if (isMapSession(*_currentSession)) {
        _scope->switchToMapContext();
        _sessionModel->setCurrentMap(MapState::mapIdToMap(PHONE_MAP_ID));
        if (grid >= gridsOfCurrentLevel()) {
            return nullptr;
        }
        return make<MapDataSession>(GridScope{PHONE_MAP_ID, step, grid}, nullptr);
    }
    const Ref<BonusBoxModel> box = bonusBox();
    _scope->switchToBonusContext(box);
    if (grid >= gridsOfCurrentLevel()) {
        return nullptr;
    }
    return make<BonusDataSession>(box, GridScope{_currentSession->globalScopeIdx(), step, grid}, nullptr);
}

Ref<DataSession> SmartGameModel::firstSession() const {
    return _currentSession ? sessionAt(-_currentSession->gridScopeIdx()) : nullptr;
}

unsigned SmartGameModel::cachedStarsCount(int spotIndex) const {
    const Ref<BonusProgressCache> cache = _progressController->getBonusProgressCache(bonusBox()->bonusBoxId());
    if (!cache) {
        return 0;
    }
    if (_currentSession && spotIndex == -1) {
        const int page = isMapSession(*_currentSession) ? 0 : _currentSession->globalScopeIdx();
        // A negative count is raised to 0 first, since the cast would turn it into a huge number.
        return unsigned(std::max(0, cache->starProgress().getElemCount(page, _currentSession->localScopeIdx())));
    }
    const int page = _currentPage ? _currentPage->pageIdx() : 0;
    return unsigned(std::max(0, cache->starProgress().getElemCount(page, spotIndex)));
}

}
