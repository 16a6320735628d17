/*
 * Answers what the screen asks by reading the session and the gameplay controller on each call, so
 * the answers follow the session when its grid changes. Where the two contexts differ, isBonus()
 * chooses: the bonus context uses fixed textures and the spot's label, the other one the current
 * step's data.
 */
#include "features/board/GridScreenParams.h"

#include "domain/gamedata/BoGrid.h"
#include "domain/gamedata/BoStep.h"
#include "domain/gamedata/GridPackage.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/PpModel.h"

namespace quarrow::inline features {

// The id is mapped before it is stored, so packageId() can differ from the argument.
GridScreenParams::GridScreenParams(std::string_view packageId, const Ref<SessionModel>& sessionModel,
                                   const Ref<GameplaySessionController>& gameplaySessionController, bool isGridMode,
                                   bool retryMode, bool retryTuto, const Ref<GridTransitionFormater>& formater)
    : _packageId(mapPackageToGridPackage(packageId)),
      _sessionModel(sessionModel),
      _gameplaySessionController(gameplaySessionController),
      _isGridMode(isGridMode),
      _retryMode(retryMode),
      _retryTuto(retryTuto),
      _formater(formater) {}

std::string GridScreenParams::bgTopTextureName() const {
    // The current step is read only outside the bonus context, here and in the methods below.
    return isBonus() ? "frame_top_bar_grid_light" : _sessionModel->currentStepInfo()->frame();
}

std::string GridScreenParams::bgTextureName() const {
    return isBonus() ? "background_grid_light" : _sessionModel->currentStepInfo()->background();
}

std::string GridScreenParams::mainTitle() const {
    // currentSpot() makes the same isBonus() test, so its empty result for the map context is not
    // met here.
    return isBonus() ? currentSpot()->label() : _sessionModel->currentStepInfo()->label();
}

std::string GridScreenParams::mainSubtitle() const {
    return _sessionModel->getSubtitleOfMap(-1, -1, currentDataSession()->gridScopeIdx());
}

int GridScreenParams::ppMaxGD() const {
    const Ref<GameModel> game = _sessionModel->gameModel();
    const Ref<PpModel> gems = game->ppCache();
    return gems->ppMaxGD();
}

bool GridScreenParams::hasRewardedBoosters() const {
    const Ref<BoostersInventory> boosters = _sessionModel->gameModel()->rewardedBoostersInventory();
    return boosters->totalBoostersCount() > 0;
}

bool GridScreenParams::hasTimeLimit() const {
    const Ref<BoGrid> grid = currentDataSession()->boGrid();
    return grid->hasTimeLimit();
}

int GridScreenParams::currentGridId() const {
    return currentDataSession()->boGrid()->id();
}

int GridScreenParams::currentStepId() const {
    const Ref<BoStep> step = isBonus() ? nullptr : _sessionModel->currentStepInfo();
    // NO_STEP stands for two cases: the bonus context, and a session that has no current step.
    return step ? step->id() : NO_STEP;
}

Ref<BonusSpotModel> GridScreenParams::currentSpot() const {
    return isBonus() ? _gameplaySessionController->currentSpot() : nullptr;
}

}
