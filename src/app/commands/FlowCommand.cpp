/*
 * Shared landing steps for the commands that choose where the player goes. One tries the step that
 * a deep link names, one settles on a map through a chain of fallbacks, and one resets the start
 * screen if it is up. The link and start screen steps return false when they did nothing, so a
 * caller can go on to its next choice. All of them rely on the members that wire fills.
 */
#include "app/commands/FlowCommand.h"

#include "domain/gamedata/StaticData.h"
#include "domain/player/GameModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/play/GameController.h"
#include "features/start/StartScreen.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/errors/Warning.h"
#include "platform/inject/Wiring.h"
#include "ui/screens/ScreenController.h"

namespace quarrow::inline app {
namespace {

constexpr int FIRST_SEASON_ID = 1;

}

void FlowCommand::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_gameController, "gameController");
    wiring.inject(_screenController);
    wiring.inject(_progressController, "progressController");
    wiring.inject(_gameModel, "gameModel");
    wiring.inject(_sessionModel, "sessionModel");
    wiring.inject(_gameplaySessionController, "gameplaySessionController");
}

bool FlowCommand::goToStepLanding() {
    const std::optional<std::uint32_t> stepId = TamselConfig::instance().stepLanding();
    const Ref<BoStep> step = stepId ? StaticData::instance().steps().getStepById(static_cast<int>(*stepId)) : nullptr;
    const Ref<BoMap> map = step ? MapState::mapIdToMap(step->mapId()) : nullptr;
    const MapState& maps = _progressController->map();
    // Without a link or a known step the map is null here, and the loop below dereferences it, so
    // this test has to turn that case away too.
    if (!maps.isComplete(map) && !maps.isUnlocked(map)) {
        return false;
    }
    // The bound is inclusive: with a last index of 3, steps 0 to 3 are tried, and a link to step 5
    // returns false before any tutorial is closed.
    for (int index = 0; index <= maps.lastStepIndex(map); ++index) {
        if (MapState::stepAt(*map, index) == step) {
            // The step's grid comes with its own lessons only: a lesson that the link leaves, even one that follows
            // the player from screen to screen, ends here.
            if (TutorialGate::instance().active()) {
                TutorialGate::instance().close();
            }
            _gameController->landToStep(map, index);
            return true;
        }
    }
    return false;
}

void FlowCommand::goToOpenMap() {
    Ref<BoMap> map = MapState::mapIdToMap(_sessionModel->currentMapId());
    if (!_progressController->map().isAvailableAndUnlocked(map)) {
        const Ref<BoSaga> saga = SeasonState::sagaIdToSaga(map ? map->sagaId() : BoSaga::MAIN_SAGA_ID);
        map = _progressController->season().lastUnlockedMapOfSagaFromAllSeasons(saga);
    }
    if (!map) {
        warning("no current map, defaulting pp tuto to tuto map");
        const StaticData& data = StaticData::instance();
        map = data.maps().getMapsBy(data.sagas().getSagaFromIndex(0)->id(), FIRST_SEASON_ID).at(0);
    }
    // A fallback may have picked a map of another saga than the model holds, so the model is
    // switched before the map opens.
    _gameModel->setSagaId(map->sagaId());
    _gameController->goToMap(map);
}

bool FlowCommand::resetStartScreen() {
    const auto screen = _screenController->getScreenOfType<StartScreen>();
    if (screen) {
        screen->reset();
    }
    return static_cast<bool>(screen);
}

}
