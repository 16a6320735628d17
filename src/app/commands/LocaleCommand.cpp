/*
 * Brings the screen on show back after a change of language. If a language loader is pending, the
 * command listens until that loader succeeds; otherwise it refreshes at once. The refresh takes
 * the first match among the known screens, starting with the start screen, and leaves a screen of
 * any other type as it is.
 */
#include "app/commands/LocaleCommand.h"

#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "features/phone/SmartGameController.h"
#include "features/phone/SmartSelectorScreen.h"
#include "features/play/GameController.h"
#include "features/selector/MapSelectorScreen.h"
#include "lumo/context/GameContext.h"
#include "lumo/loader/ExtendedLoader.h"
#include "lumo/loader/LoaderManager.h"
#include "ui/screens/ScreenController.h"

namespace quarrow::inline app {
namespace {

/// After the GPU root, which puts the library into the class registry.
constexpr int AFTER_THE_ROOT = -1;

}

void LocaleCommand::execute(Event& /*event*/) {
    const Weak<ILoader> awaited = GameContext::instance().localeLoader;
    if (!awaited) {
        refreshScreen();
        return;
    }
    const auto onLoaded = [this, awaited](const Ref<ILoader>& loader) {
        // A success may belong to some other loader; the listener then stays on and goes on
        // waiting.
        if (loader == awaited) {
            // The listener retains this command, so taking it off may drop the last reference,
            // while refreshScreen still needs the members.
            const Ref<LocaleCommand> keptAlive = this;
            LoaderManager::instance().off(LoadingEvent::LM_SUCCESS, this);
            refreshScreen();
        }
    };
    LoaderManager::instance().on(LoadingEvent::LM_SUCCESS, this, onLoaded,
                                 {.priority = AFTER_THE_ROOT, .retain = true});
}

void LocaleCommand::refreshScreen() {
    const auto shows = [this](std::string_view screen) { return _screenController->isScreenOfTypeName(screen); };
    if (resetStartScreen()) {
        return;
    }
    if (const auto selector = _screenController->getScreenOfType<MapSelectorScreen>()) {
        _gameController->removeAllScreens();
        _screenController->setScreens<MapSelectorScreen>(selector->params());
    } else if (const auto phoneSelector = _screenController->getScreenOfType<SmartSelectorScreen>()) {
        // The phone's selector comes back on the page that it showed.
        const int page = phoneSelector->hasCurrentPage() ? phoneSelector->currentPageIndex() : GameController::CURRENT;
        // The page had to be read before this call, which takes away the screen that knows it.
        _gameController->removeAllScreens();
        _gameController.as<SmartGameController>()->goToPhoneSelector(page);
    } else if (shows("MapScreen")) {
        _gameController->removeAllScreens();
        gotoStep();
    } else if (shows("GridScreen")) {
        _gameController->startGame();
    } else if (shows("GalleryScreen")) {
        _gameController->removeAllScreens();
        _gameController->goToGallery();
    } else if (shows("PageScreen")) {
        _gameController->removeAllScreens();
        _gameController->goToPage();
    }
}

void LocaleCommand::gotoStep() {
    _gameplaySessionController->preInit(_sessionModel->currentMapId());
    // Id 0 counts as a map. Only a negative id, such as -1, goes on to the deep link, and to the
    // tutorial grid when the link lands nowhere.
    if (_sessionModel->currentMapId() >= 0) {
        goToOpenMap();
    } else if (!goToStepLanding()) {
        _gameController->goToTutoGrid();
    }
}

}
