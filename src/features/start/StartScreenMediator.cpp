/*
 * Ties the title screen to the game: the arrival of the view fills it with a button for each
 * quest, and a press ends in the quest, in a notice that it is locked, or in nothing while the
 * tutorial forbids it. What viewAdded sets up, viewRemoved takes down, so the two have to
 * alternate, starting with viewAdded. The mobile mediator overrides the filling, the fade and the
 * press, and calls back into the versions here.
 */
#include "features/start/StartScreenMediator.h"

#include "domain/gamedata/StaticData.h"
#include "domain/progress/ProgressController.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/play/GameController.h"
#include "features/settings/MenuSettingsMediatorHelper.h"
#include "features/start/StartScreen.h"
#include "lumo/context/MainContext.h"
#include "platform/inject/Wiring.h"
#include "platform/tween/Tweens.h"
#include "ui/popups/system/ClassicInfoNotification.h"
#include "ui/widgets/SagaButton.h"

namespace quarrow::inline features {
namespace {

// Bounds the number used for spacing, not the number of buttons: five quests are spaced as if
// there were two.
constexpr int MOST_BUTTONS_SPREAD = 2;
constexpr double FADE_IN_SECONDS = 0.6;
constexpr double FADE_IN_STAGGER = 0.08;
constexpr double LOCKED_NOTICE_MS = 4000;

}

void StartScreenMediator::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_gameController, "gameController");
    wiring.inject(_progressController, "progressController");
    wiring.onViewAdded(&StartScreenMediator::viewAdded);
    wiring.onViewRemoved(&StartScreenMediator::viewRemoved);
}

void StartScreenMediator::viewAdded(const Ref<StartScreen>& screen) {
    _view = screen;
    MainContext::instance().hideSplash(_dispatcher);
    AnimationClock::main().add(screen);
    // Made once and kept: viewRemoved only clears it, and the next view registers with the same
    // helper.
    if (!_settings) {
        _settings = make<MenuSettingsMediatorHelper>();
    }
    _settings->registerMenuSettings(screen->menuSettingsGroup(), _dispatcher);
    // Back to zero before the buttons come, so that their fades do not wait behind those of an
    // earlier build.
    _btnTweenDelay = 0;
    organizeScreenAssets();
}

void StartScreenMediator::viewRemoved(const Ref<StartScreen>& screen) {
    _settings->clear();
    AnimationClock::main().remove(screen);
    _eventMap.clear();
    // Released last, after the listeners that use the view are gone.
    _view.reset();
}

void StartScreenMediator::organizeScreenAssets() {
    const std::vector<Ref<BoSaga>>& sagas = StaticData::instance().sagas().getSagas();
    const int spread = std::min(MOST_BUTTONS_SPREAD, static_cast<int>(sagas.size()));
    for (const Ref<BoSaga>& saga : sagas) {
        const Ref<SagaButton> button = _view->addSaga(saga, isSagaUnlocked(*saga), spread);
        _eventMap.on(button, ButtonEvent::TRIGGERED, this,
                     [this, pressed = Weak<SagaButton>(button)] { handleSagaButtonTrigger(pressed); });
        // Buttons that replace removed ones appear at once. After a reset that removed two, the
        // first two added here skip the fade and a third gets it.
        if (std::ssize(_view->sagaButtons()) > _view->flushCount) {
            introButton(button);
        }
    }
    setupTenvikLogo();
}

void StartScreenMediator::introButton(const Ref<SagaButton>& button) {
    tween(button).fromTo(prop::alpha, 0, 1).over(FADE_IN_SECONDS).delay(_btnTweenDelay);
    // Successive buttons start at 0, 0.08 and 0.16 s; the logo then takes the next delay.
    _btnTweenDelay += FADE_IN_STAGGER;
}

void StartScreenMediator::setupTenvikLogo() {
    _view->displayTenvikLogo();
    // displayTenvikLogo creates nothing on mobile, so the logo can be null.
    if (const Ref<Image>& logo = _view->tenvikLogo()) {
        tween(logo).to(prop::alpha, 1).over(FADE_IN_SECONDS).delay(_btnTweenDelay);
    }
}

bool StartScreenMediator::isSagaUnlocked(const BoSaga& saga) const {
    return !saga.isHardcore() || _progressController->season().hardcoreUnlocked();
}

void StartScreenMediator::handleSagaButtonTrigger(const Ref<SagaButton>& button) {
    const auto saga = std::any_cast<Ref<BoSaga>>(button->tag);
    // The tutorial gate comes before the lock, so a forbidden press shows no notice. Both refusals
    // restore the buttons, which a subclass may have faded and blocked before calling here.
    if (!TutorialGate::instance().isButtonAllowed(button)) {
        _view->sagaButtonResetState();
    } else if (isSagaUnlocked(*saga)) {
        loadAndGotoSaga(saga);
    } else {
        make<ClassicInfoNotification>(_("It's locked for now..."), LOCKED_NOTICE_MS)->display();
        _view->sagaButtonResetState();
    }
}

void StartScreenMediator::loadAndGotoSaga(const Ref<BoSaga>& saga) {
    _gameController->goToSaga(saga->id());
}

}
