/*
 * Serves two kinds of intro screen through one shared _view. Each arrival handler calls adopt(),
 * which connects Play and shows the gems, and then adds its own way back and its own content. Play
 * ends in startClicked(), which asks the game controller to start the grid and ignores further
 * presses once that has succeeded.
 */
#include "features/intro/StepScreenMediator.h"

#include "domain/gamedata/BoMap.h"
#include "domain/player/GameModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/bonus/BonusSpotModel.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "features/play/GameController.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/time/Time.h"
#include "platform/inject/Wiring.h"
#include "ui/popups/buttons/ClassicButtonHelper.h"
#include "ui/popups/buttons/ClassicMbButton.h"
#include "ui/widgets/PictoButton.h"

namespace quarrow::inline features {

void StepScreenMediator::wire(Wiring& wiring) {
    wiring.inject(_gameModel, "gameModel");
    wiring.inject(_gameController, "gameController");
    wiring.inject(_sessionModel, "sessionModel");
    wiring.inject(_scope, "gameplaySessionController");
    wiring.onViewAdded(&StepScreenMediator::viewStepIntroAdded);
    wiring.onViewAdded(&StepScreenMediator::viewSpotIntroAdded);
    // The screen type is spelled out because viewRemoved() takes no argument from which it could
    // be deduced.
    wiring.onViewRemoved<StepIntroScreen>({this, &StepScreenMediator::viewRemoved});
    wiring.onViewRemoved<SpotIntroScreen>({this, &StepScreenMediator::viewRemoved});
    wiring.bind(_gameModel->ppCache()->ppBinding(), &StepScreenMediator::viewPp);
}

void StepScreenMediator::viewStepIntroAdded(const Ref<StepIntroScreen>& screen) {
    const auto step = _sessionModel->currentMap()->positions().getStepById(_scope->localScopeIdx());
    // The map may have no step at this index. The player is then sent back to the map before
    // anything is adopted, so _view stays as it was.
    if (!step) {
        _gameController->goToCurrentMap();
        return;
    }
    adopt(screen, true);
    _eventMap.on(screen->backButton(), ButtonEvent::TRIGGERED, this, [this] { _gameController->goToCurrentMap(); });
    _scope->switchToMapContext();
    screen->stepInfo(step->stepId, _scope->localScopeIdx());
    if (settingsContext().AUTO_PLAY_END_STEP) {
        // Has to follow adopt(), which clears _isLaunching; the other way round, the button would
        // become live again after the launch.
        startClicked(true);
    }
}

void StepScreenMediator::viewSpotIntroAdded(const Ref<SpotIntroScreen>& screen) {
    adopt(screen, false);
    _eventMap.on(screen->backButton(), ButtonEvent::TRIGGERED, this,
                 [this] { _gameController->goToPage({}, {}, _scope->globalScopeIdx()); });
    screen->spotInfo(*_scope->currentSpot());
}

void StepScreenMediator::adopt(const Ref<BaseGridIntroScreen>& screen, bool countsAsTry) {
    _view = screen;
    _isLaunching = false;
    screen->buttonHelper()->registerButton(screen->playButton(),
                                           {this, [this, countsAsTry] { startClicked(countsAsTry); }});
    // Changes that came while _view was empty were dropped by viewPp(), so the present balance is
    // shown here.
    viewPp(_gameModel->ppCache()->pp());
    ClassicMorePpMessageBox::context() = ClassicMorePpMessageBox::CONTEXT_START_STEP;
}

void StepScreenMediator::viewRemoved() {
    // The back button's listener sits in this map and would otherwise stay behind after its
    // screen.
    _eventMap.clear();
    _view.reset();
}

void StepScreenMediator::startClicked(bool countsAsTry) {
    if (!_isLaunching) {
        settingsContext().LAST_GRID_STARTED_TS = Time::universal();
        // A start that is refused returns false and leaves the button usable for another try.
        _isLaunching = _gameController->startGame({.fromStartStep = countsAsTry});
    }
}

void StepScreenMediator::viewPp(int gems) {
    if (_view) {
        _view->setPp(gems);
    }
}

}
