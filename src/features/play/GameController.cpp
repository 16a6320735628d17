/*
 * Ties the game's flow to its models and events, and starts grids. A route first leaves its map,
 * step and grid indices in the play scope; startGame then settles the cost in lives, rebuilds the
 * scope from those indices, draws the sharing tests, saves, stops the clock and has showGrid put
 * up the screens. The play state stays idle from there until gameReady, so the checks that end a
 * grid do nothing during its intro.
 */
#include "features/play/GameController.h"

#include "domain/analytics/LogModel.h"
#include "domain/gamedata/BaseItemInfo.h"
#include "domain/gamedata/BoMap.h"
#include "domain/gamedata/BoStep.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "domain/session/SessionModelDefs.h"
#include "domain/tuning/TuningController.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/board/GridScreen.h"
#include "features/boosters/GridBoostersScreen.h"
#include "features/gridflow/mission/GridTransitionFormater.h"
#include "features/shop/lives/ClassicMoreHpMessageBox.h"
#include "lumo/context/TamselRandTest.h"
#include "lumo/context/events/AppEvents.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/time/FPSCounter.h"
#include "platform/inject/Wiring.h"
#include "ui/screens/ScreenController.h"

namespace quarrow::inline features {
namespace {

constexpr int SLOWMODE_FLOOR = 25;
constexpr int NO_RECORD = -1;

}

void GameController::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_screenController);
    wiring.inject(_gameModel, "gameModel");
    wiring.inject(_progressController, "progressController");
    wiring.inject(_sessionModel, "sessionModel");
    wiring.inject(_scope, "gameplaySessionController");
    wiring.inject(_bonusContentFactory, "bonusContentFactory");
    wiring.inject(_logModel, "logModel");
    wiring.handle(GameEvent::GO_TO_CURRENT_MAP, [this] { goToCurrentMap(); });
    // retryCallback saves the end of the old grid before startGame can refuse the new one, so
    // giving up after a retry has to lead somewhere: to the map or the bonus page. Giving up
    // elsewhere leaves the player in place.
    wiring.handle(GameEvent::NO_HP_GIVE_UP, [this](bool fromRetry) {
        if (fromRetry) {
            gotoMapOrPage();
        }
    });
    wiring.handle(GameEvent::NEW_MAP_FINISHED, &GameController::onNewMapFinished);
    wiring.handle(GameEvent::HK_BOUGHT, &GameController::hkBought);
    // A loss has set the state to idle; without this, checkWin and lose would ignore the continued
    // grid.
    wiring.handle(GameEvent::CONTINUE_EVENT, [this] { _gameState = STATE_PLAYING; });
    wiring.postConstruct(&GameController::onPostConstruct);
}

void GameController::onPostConstruct() {
    _dispatcher->once(Context::INITIALIZED, this, [this] { _dispatcher->bubble(GameEvent::START); });
    _fpsCounter = make<FPSCounter>();
    _fpsCounter->start();
}

bool GameController::inSlowMode() const {
    // An average of 24 counts as slow, 25 does not. The counter is made in onPostConstruct, so
    // this cannot be asked earlier.
    return FORCE_SLOW_MODE || _fpsCounter->averageFps() < SLOWMODE_FLOOR;
}

bool GameController::refusesWithoutLives(GridStart start) const {
    return !start.fromTuto && !start.laterGrid && _sessionModel->isMapAllowed() && TutorialState::EoFUE();
}

bool GameController::refusesStart(GridStart start) const {
    // Foretells the guard at the top of startGame without starting anything: it asks canStartGame
    // where that one calls startGame on the lives. The two conditions have to change together.
    return !start.fromTutoButton && !_gameModel->hpCache()->canStartGame() && refusesWithoutLives(start);
}

bool GameController::startGame(GridStart start) {
    HpModel& lives = *_gameModel->hpCache();
    // The order of the tests matters. The tutorial button skips the call to the lives, so it costs
    // nothing; any other start makes that call, even one that cannot be refused. With
    // refusesWithoutLives first, tutorial starts and later grids would no longer reach it.
    if (!start.fromTutoButton && !lives.startGame() && refusesWithoutLives(start)) {
        lives.cancelGame();
        ClassicMoreHpMessageBox::createandDisplay(nullptr, start.isRetry, lives.hp(), lives.hpMaxGD());
        return false;
    }

    _gameState = STATE_IDLE;
    _scope->init(_scope->globalScopeIdx(), _scope->localScopeIdx(), _scope->gridScopeIdx(), start.isRetry, true);
    drawSharingTests(start.isRetry);
    // Counted past the refusal above, so a start turned down for want of lives is not a try.
    if (start.fromStartStep) {
        _progressController->incrementStepTries(_sessionModel->current()->globalScopeIdx(), _scope->localScopeIdx());
        _progressController->save();
    }
    _sessionModel->saveProgress({SessionModelDefs::STATE_START_GRID});
    // The clock stays stopped until gameReady starts it, which keeps the intro out of the elapsed
    // time.
    _sessionModel->pauseTime(true);
    showGrid(start);
    return true;
}

void GameController::showGrid(GridStart start) {
    constexpr int SMALLEST_GRID = 5;
    const bool onMap = _scope->isMapContext();
    const std::string pack = onMap ? _sessionModel->currentMap()->pack() : _scope->currentPage()->background();
    // The step's info is read in the map context only; a bonus page is never a treasure step.
    const bool treasure = onMap && _sessionModel->currentStepInfo()->type() == BoStep::TYPE_TREASURE;
    const auto mission = make<GridTransitionFormater>(
        _scope->gridScopeIdx(), _sessionModel->current()->gridsCount(), nullptr, SMALLEST_GRID,
        _sessionModel->tuningController()->timeLimit(), !_sessionModel->isLastGrid(), treasure);
    const auto params =
        make<GridScreenParams>(pack, _sessionModel, _scope, true, start.isRetry, start.fromTutoButton, mission);
    if (TutorialGate::instance().showBoosters()) {
        _screenController->setScreens<GridScreen, GridBoostersScreen>(params);
    } else {
        _screenController->setScreens<GridScreen>(params);
    }
}

void GameController::drawSharingTests(bool isRetry) const {
    TamselRandTest& tests = TamselRandTest::instance();
    // The treasure test is left to chance only on a first try outside the tutorial. A retry, or a
    // score other than NO_RECORD, forces "d"; failing that, a grid with a tutorial forces "a". The
    // other two tests are shuffled at each start, retries included.
    if (isRetry || _scope->currentScore() != NO_RECORD) {
        tests.force(TamselRandTest::SHARE_FIND_TREASURE, "d");
    } else if (TutorialGate::instance().currentGridHasNonEmptyTuto()) {
        tests.force(TamselRandTest::SHARE_FIND_TREASURE, "a");
    } else {
        tests.shuffle({TamselRandTest::SHARE_FIND_TREASURE});
    }
    tests.shuffle({TamselRandTest::SHARE_MAP_COMPLETED, TamselRandTest::SHARE_SPOT_BOOSTER});
}

}
