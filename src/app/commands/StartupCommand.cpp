/*
 * Installs the popup factory, loads the saved caches and then picks the first screen. The choice
 * is not made in execute itself: loadCaches subscribes startupLoadHandler to the serializer's
 * loaded event, and that handler starts the progress controller, updates the lives and sends the
 * player on.
 */
#include "app/commands/StartupCommand.h"

#include "app/popups/PopupFactory.h"
#include "domain/analytics/LogController.h"
#include "domain/player/GameModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/SessionModelDefs.h"
#include "domain/tutorial/TutorialState.h"
#include "features/play/GameController.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/i18n/TamselTextFieldPropChecker.h"
#include "lumo/i18n/TextFieldDelegate.h"

namespace quarrow::inline app {

void StartupCommand::execute(Event& /*event*/) {
    installPopupFactory(_dispatcher);
    internalExec();
}

void StartupCommand::internalExec() {
    loadCaches({SessionModelDefs::STATE_LANDING});
    if (const auto log = LogController::instance()) {
        log->logClassicLanding();
    }
    if (TamselConfig::instance().isCheatEnabled()) {
        TextFieldDelegate::textFieldChecker() = make<TamselTextFieldPropChecker>();
    }
}

void StartupCommand::loadCaches(std::vector<std::string> states) {
    CacheSerizalizer& serializer = *_gameModel->globalSerializer();
    // Subscribed before the registration is finished, because the event comes during that call; a
    // later listener would miss it.
    serializer.once(CacheSerizalizer::LOADED_EVENT, this, &StartupCommand::startupLoadHandler);
    serializer.finishCachesRegistration(SyncParams{std::move(states)});
}

void StartupCommand::startupLoadHandler() {
    _progressController->init();
    updateHpRefillState();
    // The first match wins: the last position is tried only if there was no step landing, and the
    // tutorial grid only if both return false.
    if (TutorialState::ppTutoRequired()) {
        goToOpenMap();
    } else if (!goToStepLanding() && !_gameController->goToLastPosition()) {
        _gameController->goToTutoGrid();
    }
}

void StartupCommand::updateHpRefillState() {
    releaseLives();
}

bool StartupCommand::releaseLives() {
    // One finished lesson is enough; otherwise the flag keeps its value.
    const bool released = TutorialState::ppTutoDone() || TutorialState::isOOHPTutoDone();
    if (released) {
        settingsContext().HP_FUE = false;
    }
    return released;
}

}
