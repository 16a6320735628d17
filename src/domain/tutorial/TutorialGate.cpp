/*
 * Decides which parts of the game show while the tutorial map is in play, and hands the first-use
 * state its engine and user record. Most of the visibility answers come down to isBefore, which
 * compares the current step and grid with a threshold and is false off the tutorial map, so there
 * everything shows. Subclasses steer these answers by overriding isTutorialMap and localScopeIdx.
 * The injected controllers must be in place before the questions that read them.
 */
#include "domain/tutorial/TutorialGate.h"

#include "lumo/messagebox/MessageBoxManager.h"

#include "domain/progress/IRProgressController.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "lumo/context/SettingsContext.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Wiring.h"

namespace quarrow::inline domain {
namespace {

// The steps of the tutorial map, and the grids of a step, from which each part of the game shows.
constexpr int FIRST_FREE_STEP = 1;
constexpr int FIRST_UNGUIDED_LEVEL = 2;
constexpr int RULES_STEP = 4;
constexpr int MISTAKES_GRID = 2;
constexpr int TIMER_GRID = 3;
constexpr int FULL_LAYOUT_STEP = 5;
constexpr int BOOSTERS_STEP = 6;
constexpr int TOOLS_STEP = 9;

constexpr int SMALL_GRID_SIDE = 5;
constexpr std::array PHONE_HINT_GRID_IDS{3648, 3649, 3673};

}

TutorialGate& TutorialGate::instance() {
    return Runtime::get<TutorialGate>();
}

void TutorialGate::wire(Wiring& wiring) {
    wiring.inject(_sessionModel, "sessionModel");
    wiring.inject(_gameplaySessionController, "gameplaySessionController");
    wiring.inject(_progressController, "progressController");
    // Runs after the injections, because takeOverFirstUse reads the session model.
    wiring.postConstruct(&TutorialGate::takeOverFirstUse);
}

// Until this has run, TutorialState sees no engine from here and treats quest levels as 0.
void TutorialGate::takeOverFirstUse() {
    TutorialState::facts().engine = this;
    TutorialState::facts().userInfo = _sessionModel->userInfo();
}

int TutorialGate::questLevel(int sagaId) const {
    const Ref<BoSaga> saga = SeasonState::sagaIdToSaga(sagaId);
    // The two layouts count different things, bonus spots here and steps below, so the limits that
    // TutorialState compares them with differ too.
    if (settingsContext().isSmartLayout) {
        return _progressController->bonusbox().spotsOfSaga(saga);
    }
    return _progressController->season().globalStepIndexOf(saga, SeasonState::seasonIndexToSeason(0));
}

bool TutorialGate::isSwitchAllowed() const {
    return showTools() && !settingsContext().isSmartLayout;
}

bool TutorialGate::isInCoreTuto() const {
    return isBefore(FIRST_FREE_STEP);
}

bool TutorialGate::stepTutoActive() const {
    // Goes by the session's level, not by the step index that isBefore uses.
    return isTutorialMap() && _gameplaySessionController->level() < FIRST_UNGUIDED_LEVEL;
}

bool TutorialGate::disableQuitButton() const {
    return isInCoreTuto() && _gameplaySessionController->level() == 0;
}

bool TutorialGate::mistakes() const {
    // On the tutorial map, mistakes start at grid 2 of step 4 and the timer at grid 3, while retry
    // is there from grid 0 of that step.
    return !isBefore(RULES_STEP, MISTAKES_GRID);
}

bool TutorialGate::showTimer() const {
    return !isBefore(RULES_STEP, TIMER_GRID);
}

bool TutorialGate::showRetry() const {
    return !isBefore(RULES_STEP);
}

bool TutorialGate::showBoosters() const {
    return !isBefore(BOOSTERS_STEP);
}

bool TutorialGate::showTools() const {
    return !isBefore(TOOLS_STEP);
}

bool TutorialGate::centerGrid() const {
    return isBefore(FULL_LAYOUT_STEP);
}

bool TutorialGate::gridBanner() const {
    // isGridStaged and deservesIntro matter only off the tutorial map; on it there is no banner,
    // and so no transitions either.
    return !isTutorialMap() && !isGridStaged() && deservesIntro();
}

bool TutorialGate::gridTransitions() const {
    return !settingsContext().isMobileLayout() && gridBanner();
}

bool TutorialGate::isBigGrid() const {
    // The longer side decides, so a board of 5 by 10 is big. Without a session model the answer is
    // false.
    return _sessionModel &&
           std::max(_sessionModel->current()->columns(), _sessionModel->current()->rows()) > SMALL_GRID_SIDE;
}

bool TutorialGate::isSmartTutoStep8HintHack() const {
    const Ref<BoGrid> grid = gridInPlay();
    return grid && std::ranges::count(PHONE_HINT_GRID_IDS, grid->id()) > 0;
}

int TutorialGate::localScopeIdx() const {
    return _gameplaySessionController->localScopeIdx();
}

bool TutorialGate::isBefore(int stepIndex, int gridIndex) const {
    // Leaving here keeps the session from being read when no tutorial map is in play.
    if (!isTutorialMap()) {
        return false;
    }
    // A negative grid index counts as the first grid.
    const int grid = std::max(0, _sessionModel->current()->gridScopeIdx());
    // Pairs compare by step first and by grid on a tie: (4, 1) is before (4, 2), but (5, 0) is
    // not.
    return std::pair(localScopeIdx(), grid) < std::pair(stepIndex, gridIndex);
}

bool TutorialGate::deservesIntro() const {
    const Ref<BoGrid> grid = gridInPlay();
    // An empty grid also covers the case of no session model, so the calls after it can rely on
    // both. A grid in play earns its intro by being timed or the last one.
    return !grid || grid->hasTimeLimit() || _sessionModel->isLastGrid();
}

Ref<BoGrid> TutorialGate::gridInPlay() const {
    return _sessionModel ? _sessionModel->current()->boGrid() : nullptr;
}

void TutorialGate::startPpTuto() {
    // Virtual, so a subclass can change how the lesson is marked as done while the unlocking below
    // stays the same.
    validatePpTuto();
    // The manager may not exist yet, or may have no sequencer; the stage is recorded either way.
    if (MessageBoxManager::initialized() && MessageBoxManager::instance().sequencer()) {
        MessageBoxManager::instance().sequencer()->setLocked(false);
    }
}

}
