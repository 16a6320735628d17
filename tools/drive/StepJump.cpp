#include "drive/StepJump.h"

#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/GameModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "domain/tutorial/TutorialState.h"
#include "drive/Driver.h"
#include "features/play/GameController.h"
#include "lumo/context/SettingsContext.h"
#include "platform/inject/Context.h"

namespace quarrow::inline drive {
namespace {

/// A score that earns three stars anywhere.
constexpr int FAST_SCORE = 10;

template <class T>
Ref<T> bean(std::string_view id) {
    const auto context = Runtime::find<Context>();
    if (!context) {
        throw DriveError("the game is not running");
    }
    return context->bean<T>(id);
}

}

void startStepAfter(int won) {
    // The phone's levels are kept apart from the tablet's steps, with lessons and a first use of their own that only
    // play brings about: the tablet's records would give the phone a state that no phone player is in.
    if (settingsContext().isSmartLayout) {
        throw DriveError("step counts the tablet's steps as won; the phone's levels are won by play");
    }
    const auto progress = bean<ProgressController>("progressController");
    for (const Ref<BoMap>& map : StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID)) {
        progress->mapCreateProgress(map->id());
        const int steps = static_cast<int>(map->positions().steps().size());
        if (won < steps) {
            for (int step = 0; step < won; ++step) {
                progress->mapProgressCache()->addScore(FAST_SCORE, map->id(), step);
            }
            progress->mapProgressFromId(map->id())->resetNewProgress();
            progress->save();
            bean<GameModel>("gameModel")->setSagaId(BoSaga::MAIN_SAGA_ID);
            bean<SessionModel>("sessionModel")->setCurrentMap(map);
            bean<GameplaySessionController>("gameplaySessionController")->preInit(map->id());
            bean<GameController>("gameController")->goToStep(won);
            return;
        }
        for (int step = 0; step < steps; ++step) {
            progress->mapProgressCache()->addScore(FAST_SCORE, map->id(), step);
        }
        progress->mapProgressFromId(map->id())->resetNewProgress();
        won -= steps;
    }
    throw DriveError("the main quest has fewer steps");
}

void skipGemsIntroduction() {
    // Asked before the saved data is loaded, the mark would be lost, and the gift would come anyway.
    if (!TamselDataStore::ready()) {
        throw DriveError("the saved data is not loaded yet");
    }
    // The phone gives the lesson only once its first use is over, and counts it as given only then.
    if (settingsContext().isSmartLayout) {
        TamselDataStore::instance().setTutoHeavy(true);
    }
    TutorialState::updatePpTutoStateTo(TutorialState::PP_TUTO_DONE);
}

}
