/*
 * Decides whether a gift booster gets its lesson on the current grid and, if so, starts it. The
 * panel's arrival leads through short delays to startBoosterTuto, which remembers the panel and
 * the button and launches the script, at once or when the ready-go box has hidden. As time passes
 * between these steps, each checks again that what it needs is still there. The remaining methods
 * switch the booster buttons and give button bounds in the coordinates of the scene root.
 */
#include "domain/gamedata/BoStep.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/session/MapDataSession.h"
#include "features/board/GridScreen.h"
#include "features/boosters/GridBoostersScreen.h"
#include "features/gridflow/mission/ClassicReadyGoMessageBox.h"
#include "features/settings/FullScreenController.h"
#include "features/tutorial/ITutorialContent.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialScript.h"
#include "features/tutorial/condition/CallbackCondition.h"
#include "features/tutorial/condition/GpuButtonCondition.h"
#include "features/tutorial/condition/GridCondition.h"
#include "features/tutorial/condition/SolverCondition.h"
#include "features/tutorial/condition/TutorialCondition.h"
#include "lumo/errors/Warning.h"
#include "lumo/messagebox/IMessageBox.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/MainLoop.h"
#include "platform/display/GpuStage.h"

#include <sstream>

// The lesson of a booster given as a gift, on the first grid that fits it, and the booster buttons it holds.

namespace quarrow::inline features {
namespace {

constexpr double POST_ADD_DELAY_MS = 5;
constexpr double BOOSTER_RETRY_MS = 100;
// Truncated when applied: a maxDps of 55 leaves 5.
constexpr double HEALTH_KIT_LESSON_SHARE = 0.1;
constexpr int TIME_FREEZER_ID = 13;
constexpr std::string_view HEALTH_KIT_SCRIPT = "booster_15";

}

// Boosters.

void TutorialController::boosterPanelAdded(const Ref<GridBoostersScreen>& panel) {
    // The weak handle lets a panel that goes away during the delay be skipped.
    MainLoop::instance().after(POST_ADD_DELAY_MS, {this, [this, weak = Weak<GridBoostersScreen>(panel)] {
                                                       if (const Ref<GridBoostersScreen> added = weak) {
                                                           startBoosterTuto(added);
                                                       }
                                                   }});
}

void TutorialController::startBoosterTuto(const Ref<GridBoostersScreen>& panel) {
    // Tries again every 100 ms until the grid's own delayed step has cleared the flag, or until
    // the panel is gone.
    if (_waitingGridPostAdded) {
        MainLoop::instance().after(BOOSTER_RETRY_MS, {this, [this, weak = Weak<GridBoostersScreen>(panel)] {
                                                          if (const Ref<GridBoostersScreen> added = weak) {
                                                              startBoosterTuto(added);
                                                          }
                                                      }});
        return;
    }
    // Reset before the early returns below, so no booster from an earlier grid stays recorded.
    _currentGridTutoBoosterId = NO_BOOSTER;
    _gridBoostersScreen = panel;
    // Stands ahead of the ownership test: a core lesson blocks the boosters whether or not any was
    // given.
    if (panel->isGridMode() && active() && isInCoreTuto()) {
        enableBoosters(false);
    }
    const std::vector<int> owned = _gameModel->rewardedBoostersInventory()->getBoosterIdsOwned();
    if (owned.empty() || !panel->isGridMode()) {
        return;
    }
    // Only the first owned booster is considered; when its button is missing or disabled, the
    // others are not tried.
    const int boosterId = owned.front();
    const Ref<BoosterView> button = panel->boosterView(boosterId);
    if (!button || !button->enabled()) {
        return;
    }
    const auto session = _sessionModel->current().as<MapDataSession>();
    const Ref<BoGrid> gridRecord = session ? session->boGrid() : nullptr;
    // True only on the last grid of a star step; without a session or a step it is false.
    const bool starStepEnd =
        session && session->boStep() && session->boStep()->type() == BoStep::TYPE_STAR && _sessionModel->isLastGrid();
    // The time freezer needs that last star grid, and any other booster needs a grid without a
    // time limit. Booster 15 on a timed grid therefore gets no lesson, and neither does booster 13
    // in the middle of a star step.
    const bool fits = boosterId == TIME_FREEZER_ID ? starStepEnd : gridRecord && !gridRecord->hasTimeLimit();
    // A lesson already running, one belonging to this grid, or the core tutorial takes precedence
    // over the booster's.
    if (active() || currentGridHasNonEmptyTuto() || isInCoreTuto() || !fits) {
        return;
    }
    // Scripts are found by name, booster 13 giving "booster_13"; a booster without a script has no
    // lesson.
    const Ref<TutorialScript> lesson = script("booster_" + std::to_string(boosterId));
    if (!lesson) {
        return;
    }
    _currentGridTutoBoosterId = boosterId;
    // Set before the launch, which reads the button from this member and not from a parameter.
    _boosterView = button;
    // While the ready-go box is up, the lesson waits for it to hide.
    if (const auto readyGo = MessageBoxManager::instance().getMessageBoxOfType<ClassicReadyGoMessageBox>()) {
        _listeners.on(readyGo, MessageBoxEvent::EVENT_MSGBOX_HIDDEN, this,
                      [this, lesson] { launchBoosterTuto(lesson); });
    } else {
        launchBoosterTuto(lesson);
    }
    // The order matters: the panel's buttons are switched off together, then the lesson's button
    // alone is switched on again.
    enableBoosters(false);
    button->registerListener();
}

void TutorialController::launchBoosterTuto(const Ref<TutorialScript>& lesson) {
    const Ref<DisplayObject> button = _boosterView;
    // Checked again because the launch may have waited for the ready-go box, and the button can
    // have left the stage by then.
    if (!button || !button->stage()) {
        warning("cannot start booster tuto without booster item on stage, skipping...");
        return;
    }
    // The health is lowered only if the script really started, so that the health kit has
    // something to restore.
    if (startScript(lesson, currentGridLayout()) && lesson->label() == HEALTH_KIT_SCRIPT) {
        const Ref<DataSession>& session = _sessionModel->current();
        _sessionModel->setDps(static_cast<int>(HEALTH_KIT_LESSON_SHARE * session->maxDps()));
    }
}

void TutorialController::enableBoosters(bool enabled) {
    const Ref<GridBoostersScreen> panel = _gridBoostersScreen;
    // A panel that has left the stage is forgotten, and later calls stop here until
    // startBoosterTuto stores a new one.
    if (!panel || !panel->stage()) {
        _gridBoostersScreen = nullptr;
        return;
    }
    if (enabled) {
        panel->registerBoosters();
    } else {
        panel->unregisterBoosters();
    }
}

std::optional<Rect> TutorialController::boosterBounds() const {
    const Ref<DisplayObject> button = _boosterView;
    const Ref<Sprite> root = GpuStage::instance().sceneRoot();
    if (!button || !root) {
        return std::nullopt;
    }
    // Measured against the scene root, so the result does not depend on where the button is
    // nested.
    return button->boundsIn(*root);
}

bool TutorialController::testIsCurrentBoosterView(const Ref<DisplayObject>& view) const {
    // The first test keeps a null view from matching when no booster button is held.
    return view && view == _boosterView.get();
}

std::optional<Rect> TutorialController::penBounds() const {
    const Ref<GridScreen> screen = grid();
    const Ref<Sprite> root = GpuStage::instance().sceneRoot();
    // Without a screen the button stays null, and the caller gets no bounds instead of a failure.
    const Ref<ToolButton> button = screen ? screen->gameGUI()->buttonSelection() : nullptr;
    return button && root ? std::optional(button->boundsIn(*root)) : std::nullopt;
}

std::optional<Rect> TutorialController::crossBounds() const {
    const Ref<GridScreen> screen = grid();
    const Ref<Sprite> root = GpuStage::instance().sceneRoot();
    const Ref<ToolButton> button = screen ? screen->gameGUI()->buttonFlag() : nullptr;
    return button && root ? std::optional(button->boundsIn(*root)) : std::nullopt;
}

}
