/*
 * Answers what the running tutorial lets the player do at this moment, working from the current
 * step, the overlay, the session and the saved progress. The functions here are queries that leave
 * the controller's state alone, except setShowTips, which stores the choice and starts or closes
 * the grid tutorial to match it. The checks build on one another: a button passes when clicks pass
 * in general, and otherwise depends on the step's condition and on the overlay being hidden.
 */
#include "domain/persistence/TamselDataStore.h"
#include "domain/persistence/datastore/AccuracyInfo.h"
#include "domain/progress/IRProgressController.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "features/board/Board.h"
#include "features/board/GridScreen.h"
#include "features/tutorial/ITutorialLayer.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialScript.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/TutorialCondition.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/time/Time.h"

// What the running tutorial permits, and the gates of the tutorial map.

namespace quarrow::inline features {
namespace {

/// Tips stop for a player past these marks on the map.
constexpr int TIPS_LAST_STEP = 2;
constexpr int TIPS_EARLY_SKILL = 10;
constexpr double TIPS_MISTAKES = 0.25;

constexpr int FULL_UI_LEVEL = 3;

}

// Without a step the whole board is open. With a step the condition decides, and a step that has
// no condition blocks the whole board.
bool TutorialController::isCellAllowed(int column, int row) const {
    const Ref<TutorialStep> step = currentStep();
    if (!step) {
        return true;
    }
    return step->condition() && step->condition()->allows({double(column), double(row)});
}

bool TutorialController::takesGridTouches() const {
    // Until the grid's lesson shows its first message, a tap would dig under a lesson that the player has not seen.
    if (_gridLessonDue) {
        return false;
    }
    // Touches are held back only while a starting lesson is active and its overlay has no message
    // up yet. If there is no active script or no overlay, they pass.
    return !_gridLessonStarting || !active() || !_tutoLayer || _tutoLayer->showsMessage();
}

bool TutorialController::isClickAllowed() const {
    if (const Ref<TutorialStep> step = currentStep()) {
        // While a step runs, its free flag alone decides and the cooldown below is not consulted.
        return step->free();
    }
    return static_cast<double>(Time::relative()) > _closeTimer + CLICK_COOLDOWN;
}

bool TutorialController::isButtonAllowed(const Ref<DisplayObject>& button) const {
    if (isClickAllowed()) {
        return true;
    }
    const Ref<TutorialStep> step = currentStep();
    if (step && step->condition() && step->condition()->allowsButton(button)) {
        return true;
    }
    // A hidden overlay blocks no button, but a missing one gives false here, so the button then
    // depends on the two checks above.
    return _tutoLayer && !_tutoLayer->base()->visible();
}

bool TutorialController::enables(const Ref<DisplayObject>& object) const {
    if (!_tutoLayer || !_tutoLayer->maskVisible() || !_tutoLayer->base()->visible() || _tutoLayer->skipped()) {
        return true;
    }
    // Only the centre point is tested, so an object partly under the shade stays enabled as long
    // as its middle lies in the clear.
    const Point centre = object->localToGlobal({object->width() / 2, object->height() / 2});
    return !_tutoLayer->hitTestShade(centre, true);
}

bool TutorialController::allowsMapSelectorScrolling() const {
    return !(_inLegendary && active() && TamselDataStore::instance().legendaryTutoCount() <= 1);
}

bool TutorialController::isTutorialMap() const {
    if (!_sessionModel || !_gameplaySessionController || !_gameplaySessionController->isMapContext()) {
        return false;
    }
    const int mapId = _sessionModel->currentMapId();
    return mapId == TUTO_MAP_ID || mapId == TUTO_SMART_MAP_ID;
}

bool TutorialController::isSwitchAllowed() const {
    if (!showTools() || settingsContext().isSmartLayout) {
        return false;
    }
    const Ref<TutorialScript> gridScript = script(gridFullId());
    // A grid without a script may switch freely. One with a script may switch only if it has
    // exactly one step; an empty script gives false.
    return !gridScript || gridScript->steps().size() == 1;
}

bool TutorialController::showFullUi() const {
    // The interface is reduced only while all four conditions hold: level 2 can still hide parts
    // of it, level 3 shows everything.
    return !(isInCoreTuto() && currentGridHasTuto() && !_progressController->map().hasFinishedFirstMap() &&
             _gameplaySessionController->level() < FULL_UI_LEVEL);
}

bool TutorialController::allowsDoober() const {
    return TamselDataStore::ready() && TamselDataStore::instance().tutoTrap();
}

bool TutorialController::needsDoober() const {
    if (!TamselDataStore::ready()) {
        return false;
    }
    const TamselDataStore& store = TamselDataStore::instance();
    return !store.tutoDoober() && store.tutoTrap() && _sessionModel->dps() < _sessionModel->current()->maxDps() &&
           !firstVisibleDoober();
}

bool TutorialController::showTips() const {
    if (!_showTips) {
        return false;
    }
    // All marks must be passed together: step index 2, skill 11 and a mistake value of 0.24 end
    // the tips, while a skill of exactly 10 or a value of 0.25 keeps them. Until the store is
    // ready the player does not count as strong, so tips stay.
    const bool strongPlayer = _sessionModel && _sessionModel->currentStepIndex() >= TIPS_LAST_STEP &&
                              earlySkill() > TIPS_EARLY_SKILL && TamselDataStore::ready() &&
                              TamselDataStore::instance().mainAccuracy().mistakes() < TIPS_MISTAKES;
    return !strongPlayer;
}

void TutorialController::setShowTips(bool showTips) {
    // Setting the same value again must neither log a switch nor start the lesson a second time.
    if (showTips == _showTips) {
        return;
    }
    _showTips = showTips;
    log(std::string("switch_") + (showTips ? "on" : "off"), gridFullId());
    if (showTips) {
        if (grid()) {
            startGridTuto(true);
        }
    } else if (active() && _skipable && _pendingLayout == 0) {
        // Turning tips off ends only a running tutorial that is skippable and has no layout
        // pending; any other plays on.
        close(false, true);
    }
}

bool TutorialController::isGridStaged() const {
    const Ref<GridScreen> screen = grid();
    return _forceLose || (screen && screen->isRetryTutoMode());
}

}
