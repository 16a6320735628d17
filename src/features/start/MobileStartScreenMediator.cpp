/*
 * Fills the mobile title screen on top of the shared mediator: a new player gets one button into
 * the tutorial grid, anyone else gets the quest list built by the base class. Once filled, the
 * view has its buttons respaced and its clear and idle signals subscribed, and then its intro
 * started. A clear runs the removal and arrival steps again on the same view, so the filling has
 * to bear repetition. With several buttons, a press plays an animation before the base class
 * decides where it leads.
 */
#include "domain/gamedata/StaticData.h"
#include "domain/player/GameModel.h"
#include "domain/progress/ProgressController.h"
#include "features/play/GameController.h"
#include "features/start/StartScreen.h"
#include "features/start/StartScreenMediator.h"
#include "lumo/context/GameContext.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/AppEvents.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/i18n/Translate.h"
#include "lumo/utils/System.h"
#include "platform/inject/Wiring.h"
#include "ui/widgets/SagaButton.h"

namespace quarrow::inline features {
namespace {

// A level above 0 on this map counts as having played, even when the settings describe a new user.
constexpr int FIRST_MAP_ID = 30;
constexpr double FIRST_BUTTON_Y = 364;
constexpr double BUTTON_GAP = 15;

}

MobileStartScreenMediator::MobileStartScreenMediator() : _isReturningUser(!settingsContext().IS_NEW_USER) {}

void MobileStartScreenMediator::wire(Wiring& wiring) {
    StartScreenMediator::wire(wiring);
    wiring.inject(_gameModel, "gameModel");
}

void MobileStartScreenMediator::organizeScreenAssets() {
    // The single button is offered once: whoever comes back in the same run gets the quests.
    if (std::exchange(_isReturningUser, true) || _progressController->getMapLevel(FIRST_MAP_ID) > 0) {
        StartScreenMediator::organizeScreenAssets();
    } else {
        const auto button = _view->addSaga(StaticData::instance().sagas().getMainSaga(), true, 1, _("Tap to play"));
        // This press goes straight to the tutorial grid, past handleSagaButtonTrigger and its gate
        // and lock checks.
        _eventMap.on(button, ButtonEvent::TRIGGERED, this, [this] { _gameController->goToTutoGrid(); });
    }
    _view->updateVersion(MobileApplication::versionNumber());
    adjust();
    // Both subscriptions sit in _eventMap, which viewRemoved empties, so a rebuild does not double
    // them.
    _eventMap.on(_view, StartScreen::CLEAR, this, &MobileStartScreenMediator::onScreenClear);
    _eventMap.on(_view, StartScreen::IDLE, this, &MobileStartScreenMediator::onScreenIdle);
    _view->startIntroAnim();
}

void MobileStartScreenMediator::adjust() {
    double y = FIRST_BUTTON_Y;
    for (const Ref<SagaButton>& button : _view->sagaButtons()) {
        button->setY(y);
        // The first button's height serves for the whole column: at a height of 60 the buttons
        // stand at 364, 439 and 514.
        y += BUTTON_GAP + _view->sagaButtons().front()->height();
    }
}

void MobileStartScreenMediator::onScreenClear() {
    // viewRemoved resets _view, so this reference carries the screen over to viewAdded.
    const Ref<StartScreen> screen = _view;
    viewRemoved(screen);
    screen->initScreen();
    viewAdded(screen);
    screen->displayTitle(true);
    // Cleared only after viewAdded, because the base class compares the new buttons with this
    // count while it adds them.
    screen->flushCount = 0;
}

void MobileStartScreenMediator::onScreenIdle() {
    // The flag lives in the settings context, so a later screen or mediator does not send the
    // event again.
    if (!std::exchange(settingsContext().mobileLibInitDispatched, true)) {
        GameContext::instance().root->bubble(GameEvent::INIT_MOBILE_LIBS);
    }
    _dispatcher->bubble(GameEvent::FORCE_SCREEN_UNLOCK);
}

void MobileStartScreenMediator::handleSagaButtonTrigger(const Ref<SagaButton>& button) {
    if (_view->sagaButtons().size() == 1) {
        doTriggerSagaButton(button);
        return;
    }
    _view->sagaButtonSelectTransition(button);
    _view->playOverlayAnimOnButton(
        button, {button, [self = Weak<MobileStartScreenMediator>(this), chosen = Weak<SagaButton>(button)] {
                     // The choice takes effect when the overlay ends; the lambda itself holds only
                     // weak handles to the mediator and the button.
                     self->doTriggerSagaButton(chosen);
                 }});
}

void MobileStartScreenMediator::doTriggerSagaButton(const Ref<SagaButton>& button) {
    StartScreenMediator::handleSagaButtonTrigger(button);
}

void MobileStartScreenMediator::loadAndGotoSaga(const Ref<BoSaga>& saga) {
    if (!saga) {
        throw std::invalid_argument("StartScreenMediator::loadAndGotoSaga(): saga cannot be null!");
    }
    _gameModel->setSagaId(saga->id());
    const Ref<BoMap> map = _progressController->season().firstNonCompleteMap(saga);
    // No map, or a map already complete, leads to the selector instead.
    if (map && !_progressController->map().isComplete(map)) {
        _gameController->goToMap(map);
    } else {
        _gameController->goToMapSelector(saga->isHardcore());
    }
}

}
