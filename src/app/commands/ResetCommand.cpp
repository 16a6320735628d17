#include "app/commands/ResetCommand.h"

#include "domain/persistence/TamselDataStore.h"
#include "domain/player/GameModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/BonusBoxListSession.h"
#include "domain/progress/MapListSession.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/GameplaySessionController.h"
#include "features/play/GameController.h"
#include "lumo/context/events/AppEvents.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline app {

void ResetCommand::execute(Event& event) {
    if (!event.data<std::optional<BackToMainMenu>>()) {
        wipeProgress();
    }
    _gameController->goToStartScreen();
}

void ResetCommand::wipeProgress() {
    // The data store merges what it loads, so its flags and counters survive this.
    TamselDataStore::instance().init();
    TamselDataStore::instance().fromObject(Json::object());

    _progressController->progressModel()->init();
    _progressController->bonusProgressModel()->init();
    _gameplaySessionController->reset();
    _progressController->init();

    // The gems kept beyond the balance's cap go with it.
    _gameModel->ppCache()->init();
    _gameModel->ppCache()->updatePpTo(0);
    _gameModel->ppCache()->save();
    _progressController->save();
    // The gems are gone at once, so the progress must not wait for some later sync point.
    _progressController->syncProgress({});
}

}
