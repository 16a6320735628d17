/*
 * Looks up the models that the grid screen's collaborators share, and answers questions about the
 * grid in play. wire() has to run first, since the rest reads the injected members.
 * GridScreenMediator sets and empties the screen references, so they are checked at the time of
 * each call.
 */
#include "features/play/GridPlay.h"

#include "domain/gamedata/BoStep.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/tuning/TuningController.h"
#include "features/gridflow/mission/GridTransitionFormater.h"
#include "platform/inject/Wiring.h"
#include "ui/widgets/counters/MenuHpCounter.h"

namespace quarrow::inline features {

void GridPlay::wire(Wiring& wiring) {
    wiring.injectDispatcher(dispatcher);
    wiring.inject(gameController, "gameController");
    wiring.inject(progressController, "progressController");
    wiring.inject(sessionModel, "sessionModel");
    wiring.inject(scope, "gameplaySessionController");
    wiring.inject(gameModel, "gameModel");
}

GridScreen& GridPlay::screen() const {
    if (!view) {
        throw std::runtime_error("cannot access grid view");
    }
    return *view;
}

BaseGridScreen& GridPlay::gridScreen() const {
    if (!gridView) {
        throw std::runtime_error("cannot access grid view");
    }
    return *gridView;
}

int GridPlay::timeLimit() const {
    return sessionModel->tuningController()->timeLimit();
}

Ref<GridTransitionFormater> GridPlay::missionFormater() const {
    // The null stands where GridTransitions passes a picture of the finished grid; an intro has
    // none.
    return make<GridTransitionFormater>(scope->gridScopeIdx(), session().gridsCount(), nullptr, board().nbRows(),
                                        timeLimit(), !sessionModel->isLastGrid(), static_cast<bool>(treasure()));
}

Ref<BaseItemInfo> GridPlay::treasure() const {
    const auto step = scope->isMapContext() ? sessionModel->currentStepInfo().as<BoTreasureStep>() : nullptr;
    return step ? step->itemInfo() : nullptr;
}

void GridPlay::showLives(bool withStake) const {
    if (view) {
        const HpModel& lives = *gameModel->hpCache();
        // The staked life is added back for display, capped at the maximum: with a maximum of 5, 3
        // lives show as 4 and 5 stay 5.
        hud().menuHpCounter()->setValue(withStake ? std::min(lives.hpMaxGD(), lives.hp() + 1) : lives.hp());
    }
}

}
