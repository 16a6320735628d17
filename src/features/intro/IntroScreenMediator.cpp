/*
 * Runs the intro screen from its arrival to its removal and then hands over to the game
 * controller. A welcome goes straight to the tutorial's grid, while a cutscene gets an
 * IntroController and waits for COMPLETE. Both pass through onPacksLoaded(), at once or after a
 * preload, which adds the settings group.
 */
#include "features/intro/IntroScreenMediator.h"

#include "features/play/GameController.h"
#include "features/settings/MenuSettingsGroup.h"
#include "lumo/context/MainContext.h"
#include "platform/inject/Wiring.h"
#include "platform/tween/AnimationClock.h"
#include "ui/resources/ResX.h"

namespace quarrow::inline features {

void IntroScreenMediator::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_gameController, "gameController");
    wiring.onViewAdded(&IntroScreenMediator::viewIntroAdded);
    wiring.onViewRemoved(&IntroScreenMediator::viewIntroRemoved);
}

void IntroScreenMediator::viewIntroAdded(const Ref<IntroScreen>& screen) {
    _view = screen;
    if (screen->isWelcomeScreen()) {
        _gameController->goToTutoGrid();
    } else {
        _introController = make<IntroController>(screen->introAsset, screen);
        screen->on(IntroScreen::COMPLETE, this, &IntroScreenMediator::onComplete);
    }
    if (screen->packageIds().empty()) {
        onPacksLoaded();
    } else {
        ResX::instance().preloadPacks(screen->packageIds(), {}, {this, &IntroScreenMediator::onPacksLoaded});
    }
    MainContext::instance().hideSplash(_dispatcher);
    AnimationClock::main().add(screen);
}

void IntroScreenMediator::viewIntroRemoved(const Ref<IntroScreen>& screen) {
    _settings->clear();
    AnimationClock::main().remove(screen);
    screen->off(IntroScreen::COMPLETE, this);
    // The controller holds the cutscene's clip and works on this screen, so it ends with the
    // screen.
    disposeAndReset(_introController);
    _view.reset();
}

void IntroScreenMediator::onPacksLoaded() {
    // The preload can finish after the screen has gone; _view is empty then.
    if (!_view) {
        return;
    }
    // Creates the group that registerMenuSettings() is given below, so it has to come first.
    _view->addMenuSettingsGroup();
    if (_view->isWelcomeScreen()) {
        _view->showBg();
    } else {
        _settings->registerMenuSettings(_view->menuSettingsGroup(), _dispatcher);
    }
}

void IntroScreenMediator::onComplete() {
    if (_view->isWelcomeScreen()) {
        _gameController->goToTutoGrid();
    } else {
        _gameController->goToStartScreen();
    }
}

}
