/*
 * Keeps the place of play as a context and three indexes, and looks up the player's progress for
 * that place. The context decides whether the global index means a map or a page of the bonus box,
 * and so which cache and record answer. preInit() only moves the indexes, while init() also has
 * the session model build the grid.
 */
#include "domain/session/GameplaySessionController.h"

#include "domain/progress/BonusBoxListSession.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/SessionModel.h"
#include "lumo/errors/Error.h"
#include "platform/inject/Wiring.h"

namespace quarrow::inline domain {
namespace {

constexpr int NO_RECORD = -1;

}

void GameplaySessionController::wire(Wiring& wiring) {
    wiring.inject(_progressController, "progressController");
    wiring.inject(_sessionModel, "sessionModel");
    wiring.handle(GameEvent::GAME_PROGRESS_RECOMPUTE, &GameplaySessionController::progressRecompute);
}

void GameplaySessionController::reset() {
    _context = CONTEXT_MAP;
    // Sets map id 0, unlike switchToMapContext(), which goes to the current map.
    preInit(0, 0, 0);
}

void GameplaySessionController::switchToMapContext() {
    // The indexes move only on a real change of context, so a repeated call keeps the player's
    // place.
    if (!isMapContext()) {
        preInit(_sessionModel->currentMapId(), 0, 0);
    }
    _context = CONTEXT_MAP;
    _bonusBox.reset();
}

void GameplaySessionController::switchToBonusContext(const Ref<BonusBoxModel>& bbox) {
    if (!isBonusContext()) {
        preInit(0, 0, 0);
    }
    _context = CONTEXT_BONUS;
    _bonusBox = bbox;
}

void GameplaySessionController::preInit(int globalScopeIdx, int localScopeIdx, int gridScopeIdx) {
    // From 7, 3, 1, a call of preInit(7, 4) gives 7, 4, 1: the grid index stays.
    _globalScopeIdx = globalScopeIdx == UNCHANGED ? _globalScopeIdx : globalScopeIdx;
    _localScopeIdx = localScopeIdx == UNCHANGED ? _localScopeIdx : localScopeIdx;
    _gridScopeIdx = gridScopeIdx == UNCHANGED ? _gridScopeIdx : gridScopeIdx;
}

void GameplaySessionController::init(int globalScopeIdx, int localScopeIdx, int gridScopeIdx, bool isRetry,
                                     bool enablePixelArtSubstitution) {
    // The scope is set before the model runs, because the model gets only the step and grid
    // indexes and takes the map or page from this scope.
    _globalScopeIdx = globalScopeIdx;
    _localScopeIdx = localScopeIdx;
    _gridScopeIdx = gridScopeIdx;
    _sessionModel->init(localScopeIdx, gridScopeIdx, isRetry, enablePixelArtSubstitution);
}

Ref<BonusPageModel> GameplaySessionController::currentPage() const {
    // Checked before the box is used, since there may be none in the map context.
    if (isMapContext()) {
        throw IllegalOperationError("Attempting to use a page inside a map context!");
    }
    return _bonusBox->pageAt(_globalScopeIdx);
}

Ref<BonusSpotModel> GameplaySessionController::currentSpot() const {
    if (isMapContext()) {
        throw IllegalOperationError("Attempting to use a spot inside a map context!");
    }
    return currentPage()->spotAt(_localScopeIdx);
}

Grid& GameplaySessionController::currentGrid() const {
    // Throws while the current session has no grid.
    return _sessionModel->current()->currentGrid();
}

Ref<IProgressCache> GameplaySessionController::currentProgressCache() const {
    if (isMapContext()) {
        return _progressController->mapProgressCache();
    }
    return _progressController->getBonusProgressCache(_bonusBox->bonusBoxId());
}

bool GameplaySessionController::isNewProgress() const {
    // With a level of 3, steps 0 to 3 can count as new progress, but step 4 cannot.
    return record() && record()->isNewProgress() && _localScopeIdx <= level();
}

bool GameplaySessionController::isNewHighScore() const {
    return record() && record()->isNewHighScore();
}

bool GameplaySessionController::hasWon() const {
    return record() && record()->hasWon();
}

bool GameplaySessionController::hasLost() const {
    return record() && record()->hasLost();
}

int GameplaySessionController::previousScore() const {
    return record() ? record()->previousScoreAt(_localScopeIdx) : NO_RECORD;
}

void GameplaySessionController::lose() {
    if (record()) {
        record()->lose();
    }
}

void GameplaySessionController::resetNewProgressFlag() {
    if (record()) {
        record()->resetNewProgress();
    }
}

void GameplaySessionController::resetNewHighScoreFlag() {
    if (record()) {
        record()->resetNewHighScore();
    }
}

void GameplaySessionController::progressRecompute() {
    // The number of steps won is also the index of the next one: after 3 wins the scope moves to
    // index 3. The grid index is left alone.
    preInit(_globalScopeIdx, level());
    if (isMapContext() && _sessionModel->currentMap()) {
        // Forced, because the map is already the current one and would otherwise not count as
        // changed.
        _sessionModel->forceMapLoading(_sessionModel->currentMap());
    }
}

// Looked up afresh on each call, so it follows the scope as it moves. It can be empty, hence the
// checks in its callers.
Ref<BaseProgressSession> GameplaySessionController::record() const {
    if (isMapContext()) {
        return _progressController->mapProgressFromId(_globalScopeIdx);
    }
    return _progressController->bonusProgressModel()->getBaseProgress(currentPage()->pageUniqueId());
}

int GameplaySessionController::scoreAt(int index) const {
    return record() ? record()->scoreOfIndex(index) : NO_RECORD;
}

}
