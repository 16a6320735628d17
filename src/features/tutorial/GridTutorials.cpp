/*
 * Runs the lessons of a grid from its arrival to its removal. gridAdded resets the state of the
 * previous grid and waits; gridPostAdded then clears away an old lesson and, after a short delay,
 * startGridTuto opens the grid's script or else a message lesson, plus the guide on tutorial maps.
 * Results of games move the early skill, which in turn sets how long the guide waits before it
 * helps. Since much of this runs from timers, the flags and _grid are what tell a late callback
 * that its grid has gone.
 */
#include "domain/gamedata/BoSaga.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/progress/IRProgressController.h"
#include "domain/progress/SeasonState.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/MapDataSession.h"
#include "features/board/Board.h"
#include "features/board/GridAssetProvider.h"
#include "features/board/GridScreen.h"
#include "features/board/hud/GameGUI.h"
#include "features/gridflow/mission/ClassicReadyGoMessageBox.h"
#include "features/phone/SmartGridScreen.h"
#include "features/play/GameController.h"
#include "features/settings/FullScreenController.h"
#include "features/settings/MenuSettingsGroup.h"
#include "features/tutorial/IHintCursor.h"
#include "features/tutorial/ITutorialContent.h"
#include "features/tutorial/ITutorialLayer.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialScript.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/CallbackCondition.h"
#include "features/tutorial/condition/GpuButtonCondition.h"
#include "features/tutorial/condition/GridCondition.h"
#include "features/tutorial/condition/SolverCondition.h"
#include "features/tutorial/condition/TutorialCondition.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/errors/Warning.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Timer.h"

#include <sstream>

// The lessons of the grid screen as it arrives: the grid's own script or message and its guide; the early skill; the
// pause between two grids of a step, and the grid leaving.

namespace quarrow::inline features {
namespace {

constexpr double POST_ADD_DELAY_MS = 5;
constexpr double CLOUDS_INTRO_EXTRA_MS = 800;
constexpr double FIRST_GUIDE_EXTRA_MS = 750;
// Each point of positive early skill makes the guide wait this much longer, so stronger players
// get help later: at the maximum of 50 the wait is 10000 ms.
constexpr double GUIDE_TUTO_DELAY_MS_PER_SKILL_UNIT = 200;
constexpr double WIN_LAYOUT_DELAY_MS = 1500;
// The bounds keep a long run of wins or losses from taking too many games to undo.
constexpr double EARLY_SKILL_MIN = -10;
constexpr double EARLY_SKILL_MAX = 50;
constexpr double RESTART_PENALTY = 5;
constexpr double MISTAKE_PENALTY = 5;
constexpr double GUIDED_CLEAN_WIN = 3;
constexpr double GUIDED_WIN = 4;
constexpr double UNGUIDED_WIN = 6;
constexpr int EARLY_PERIOD_LEVEL = 16;
constexpr double COMMON_HOLE_BORDER = -7;
constexpr std::string_view ERROR_CONTEXT = "error12";

/// Grids whose message lesson has its own cells; cells as (column, row).
const Cells FIRST_TWO_CELLS{{0, 0}, {0, 2}};
const Cells FIRST_CELL{{0, 0}};
const Cells RING_PATH{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}};
constexpr int TWO_CELL_GRID = 3643;
constexpr int FIRST_CELL_GRID = 3561;
constexpr std::array RING_GRIDS{3329, 3657};
constexpr int DESKTOP_TIP_GRID = 3392;

/// The cell codes of a grid that has been played.
constexpr std::array PLAYED_CODES{Grid::PLAIN, Grid::FLAG, Grid::ERROR, Grid::ERROR_TRAP};

// Used when a script starts, to tell a grid already dug in from a fresh one.
bool hasPlayedCells(const Grid& grid) {
    return std::ranges::any_of(PLAYED_CODES, [&grid](CellCode code) { return grid.countBlocs(code) > 0; });
}

/// The steps of a message lesson, each with its message: the cells that the first grids and a swipe lesson dig, then
/// the solver; the ring's path on the ring grids; else the solver alone.
TutorialScript::Steps messageSteps(int gridId, const std::string& message, const Cells* swipeCells) {
    // Every step repeats the same message, so the text stays the same while the cells to dig
    // change.
    const auto cellStep = [&message](const Cells& cells) {
        return make<TutorialFreeStep>(std::nullopt, message, make<GridInteractiveCondition>(cells));
    };
    const auto solverStep = [&message] {
        return make<TutorialFreeStep>(std::nullopt, message, make<SolverCondition>(true));
    };
    // The two grid ids are tested before the swipe cells, and the swipe cells before the ring, so
    // the first match decides when several apply.
    if (gridId == TWO_CELL_GRID) {
        return {cellStep({FIRST_TWO_CELLS.front()}), cellStep({FIRST_TWO_CELLS.back()}), solverStep()};
    }
    if (gridId == FIRST_CELL_GRID) {
        return {cellStep(FIRST_CELL), solverStep()};
    }
    if (swipeCells) {
        return {cellStep(*swipeCells), solverStep()};
    }
    if (std::ranges::count(RING_GRIDS, gridId) > 0) {
        // This lesson has no solver step, so it ends with the path itself.
        return {cellStep(RING_PATH)};
    }
    return {solverStep()};
}

}

// The grid screen arrives.

void TutorialController::gridAdded(const Ref<BaseGridScreen>& screen) {
    // The old guide and its timer go first, so that a pending update cannot reach the new grid.
    // The flags after it belong to one grid and must start afresh.
    disposeGuide();
    _forceLose = false;
    _fastMove = false;
    _hasDoober = false;
    _grid = screen;
    _waitingGridPostAdded = true;
    _gridLessonDue = true;
    _gridLessonStarting = false;
    // The phone's grid screen has no mission popup to wait for.
    if (!gridBanner() || !screen.is<GridScreen>()) {
        // The timer stands in for readyGoRemoved(), which does this job when a banner is shown on
        // the tablet. Both paths check _waitingGridPostAdded and gridPostAdded clears it, so the
        // grid is set up once. The weak reference covers a screen that is released during the
        // wait.
        MainLoop::instance().after(POST_ADD_DELAY_MS, {this, [this, weak = Weak<BaseGridScreen>(screen)] {
                                                           if (const Ref<BaseGridScreen> added = weak;
                                                               added && _waitingGridPostAdded) {
                                                               gridPostAdded(added);
                                                           }
                                                       }});
    }
}

void TutorialController::readyGoRemoved() {
    if (const Ref<BaseGridScreen> screen = gridScreen(); screen && _waitingGridPostAdded) {
        gridPostAdded(screen);
    }
}

void TutorialController::gridPostAdded(const Ref<BaseGridScreen>& screen) {
    // Cleared before anything else, so a later readyGoRemoved() or timer finds nothing left to do.
    _waitingGridPostAdded = false;
    _grid = screen;
    GridAssetProvider::instance().tutoMode = !mistakes();
    if (active()) {
        // An open wrong-square message is kept, and the grid's own lesson and guide are not
        // started over it.
        if (_context == ERROR_CONTEXT) {
            _gridLessonDue = false;
            return;
        }
        // Any other lesson still open belongs to an earlier moment; it is reported and closed so
        // the new one can start.
        std::ostringstream state;
        state << "tuto already active, closing it, context:" << _context.value_or("")
              << ", steps:" << (_steps ? std::to_string(_steps->size()) : "null")
              << ", current step:" << _currentStepIndex << ", grid full id: " << gridFullId()
              << ", has script:" << currentGridHasTuto() << ", has message: " << !gridMessage().empty();
        warning(state.str());
        close(true);
    }
    if (skipGridsTuto) {
        _gridLessonDue = false;
        logFakeStart();
        return;
    }
    // The phone's grid screen may still be coming in behind its clouds.
    const auto phone = screen.as<SmartGridScreen>();
    // The lesson starts after 5 ms, or after 5 + 800 = 805 ms when the clouds are shown.
    const double cloudsMs = phone && phone->displayCloudsIntro() ? CLOUDS_INTRO_EXTRA_MS : 0;
    MainLoop::instance().after(POST_ADD_DELAY_MS + cloudsMs, {this, [this] {
                                                                  // The order matters: the lesson stops being due
                                                                  // before it starts, and active() is read after the
                                                                  // start, so _gridLessonStarting tells whether a
                                                                  // lesson really opened.
                                                                  _gridLessonDue = false;
                                                                  startGridTuto(false);
                                                                  _gridLessonStarting = active();
                                                              }});
    // Not delayed: this call runs before the timer above can fire.
    if (phone) {
        startPhoneBoosterTuto(*phone);
    }
}

void TutorialController::logFakeStart() {
    if (!TutorialState::EoFUE()) {
        log("start2", gridFullId());
    }
}

void TutorialController::startGridTuto(bool resume) {
    // The screen is fetched again because this may run from a timer, by which time the grid may be
    // gone or complete.
    const Ref<BaseGridScreen> screen = gridScreen();
    if (!screen || screen->isGridComplete()) {
        return;
    }
    const std::string id = gridFullId();
    // The grid's own script takes precedence over any message, even when startScript turns it
    // down. The resume flag has an effect on this path only.
    if (const Ref<TutorialScript> gridScript = script(id)) {
        if (startScript(gridScript, currentGridLayout())) {
            onGridScriptStarted(*screen, resume);
        }
    } else {
        startMessageLesson(id);
    }
    // The guide does not depend on a lesson: it starts even when the grid had no message or the
    // tips are switched off.
    if (isTutorialMap()) {
        startGuide(id);
    }
}

void TutorialController::onGridScriptStarted(BaseGridScreen& screen, bool resume) {
    // The phone's grid screen has no sound or music button.
    if (auto* tablet = dynamic_cast<GridScreen*>(&screen)) {
        addCommonHoles(*tablet);
    }
    if (isInCoreTuto()) {
        enableBoosters(false);
    }
    if (resume) {
        // When resuming, steps whose condition is already met are passed over. The loop stops at
        // the first step that is unmet or has no condition, or when the script runs out of steps.
        while (const Ref<TutorialStep> step = currentStep()) {
            if (!step->condition() || !step->condition()->isComplete()) {
                break;
            }
            nextStep();
        }
    }
    // Where mistakes force a reload, the script expects an untouched grid, so one with dug squares
    // is started over.
    if (forceReload() && hasPlayedCells(_sessionModel->current()->currentGrid())) {
        restartGrid();
    }
}

// Leaves openings in the lesson's mask over the sound, music and, if enabled, full-screen buttons,
// so they stay within reach during every step. A button that the settings group lacks is skipped.
void TutorialController::addCommonHoles(GridScreen& screen) {
    if (!_tutoLayer) {
        return;
    }
    std::vector<std::string> names{"soundButton", "musicButton"};
    if (_fullScreenController && _fullScreenController->enabled()) {
        names.emplace_back("fscreenButton");
    }
    const Ref<MenuSettingsGroup>& group = screen.gameGUI()->menuSettingsGroup();
    for (const std::string& name : names) {
        const auto button = group ? group->element(name).as<DisplayObject>() : nullptr;
        if (!button) {
            continue;
        }
        // The condition is built just to compute the button's bounds and is then dropped; it never
        // becomes part of a step.
        const Primitives holes =
            make<GpuButtonCondition>(GpuButtonTarget{.button = button}, GpuButtonOptions{.border = COMMON_HOLE_BORDER})
                ->maskBounds();
        if (!holes.empty()) {
            _tutoLayer->commonMaskBounds().push_back(holes.front());
        }
    }
}

void TutorialController::startMessageLesson(const std::string& id) {
    const ITutorialContent* tables = content();
    std::string message = gridMessage();
    const Cells* swipeCells = tables ? tables->swipeCells(id) : nullptr;
    // ready() is asked before instance(), so the store is not touched before it is loaded. The
    // swipe lesson replaces the grid's own message until it is stored as shown.
    const bool swipeLesson = swipeCells && TamselDataStore::ready() && !TamselDataStore::instance().tutoSwipe();
    if (swipeLesson) {
        message = tables->swipeWording();
    }
    // Without a message there is no lesson, but the start is still logged; with tips switched off,
    // below, nothing is logged.
    if (message.empty()) {
        logFakeStart();
        return;
    }
    if (!showTips()) {
        return;
    }
    const auto session = _sessionModel->current().as<MapDataSession>();
    // 0 stands for no known grid and matches none of the special ids, so messageSteps falls
    // through to the swipe cells or the solver.
    const int gridId = session && session->boGrid() ? session->boGrid()->id() : 0;
    // Once the swipe lesson has been shown, its cells are still used if the grid's own message is
    // the swipe wording. With any other message they are left out, as the text would not fit them.
    const Cells* swipeSteps = swipeLesson || (swipeCells && message == tables->swipeWording()) ? swipeCells : nullptr;
    TutorialScript::Steps steps = messageSteps(gridId, message, swipeSteps);
    int layout = gridId == TWO_CELL_GRID ? currentSitLayout() : currentGridLayout();
    // Must be worked out before the steps are moved into the script below, which leaves the local
    // list without them.
    const bool oneSolverStep = steps.size() == 1 && steps.front()->condition().is<SolverCondition>();
    // Such a lesson could be skipped only where the show-tips switch exists, and never on the desktop tip's grid.
    const bool skipable = gridHasShowTips() && gridId != DESKTOP_TIP_GRID;
    const auto lesson = make<TutorialScript>(id, std::move(steps), TutorialScriptOptions{.skipable = skipable});
    // On the smart layout, a plain message on the first grid of the step takes the sit layout;
    // lessons with cells to dig keep theirs.
    if (oneSolverStep && settingsContext().isSmartLayout && _gameplaySessionController->localScopeIdx() == 0) {
        layout = currentSitLayout();
    }
    // If queueScript takes the lesson, starting it here as well would show it twice. Lessons with
    // cells to dig are not queued.
    if (oneSolverStep && queueScript(lesson)) {
        return;
    }
    startScript(lesson, layout);
}

// The guide.

void TutorialController::startGuide(const std::string& id) {
    ITutorialContent* tables = content();
    if (!tables) {
        return;
    }
    // Not every grid has a guide, so a null result ends the setup with no timer started.
    _tutorialGuide = tables->makeGuide(id, _gameplaySessionController->localScopeIdx() > 0, !showTips());
    if (!_tutorialGuide) {
        return;
    }
    const Ref<BaseGridScreen> screen = gridScreen();
    if (_tutoLayer && screen) {
        // The guide must line up with the board, whose place is the sum of the background's first
        // child, the board's offset and the platform's height offset. With a frame at (10, 20), an
        // offset of (5, 6) and a height offset of 30, the layers go to (15, 56).
        const Ref<Sprite> background = screen->gridBg();
        const Ref<DisplayObject> frame =
            background && background->numChildren() > 0 ? background->children().front() : nullptr;
        const Point origin = frame ? frame->position() : Point{};
        const Point offset = screen->boardOffset();
        // The phone layout lays its guides on the board itself, at its origin.
        const Point at =
            settingsContext().isSmartLayout
                ? Point{}
                : Point{origin.x + offset.x, origin.y + settingsContext().platformHeightOffet() + offset.y};
        for (const Ref<DisplayObject>& layer : _tutorialGuide->attachableLayers()) {
            _tutoLayer->attachGuide(layer, at.x, at.y);
        }
    }
    // With an early skill of 10 the first update comes after 750 + 2000 = 2750 ms; with a skill of
    // zero or less, after 750 ms.
    scheduleGuideUpdate(FIRST_GUIDE_EXTRA_MS);
}

void TutorialController::scheduleGuideUpdate(double extraMs) {
    // The old timer is cancelled first, so at most one update is pending and each quick move
    // pushes the help further back.
    stopGuideTimer();
    const double delay = extraMs + GUIDE_TUTO_DELAY_MS_PER_SKILL_UNIT * std::max(0, earlySkill());
    _guideTimer = MainLoop::instance().after(delay, {this, [this] { updateGuide(nullptr); }});
}

void TutorialController::stopGuideTimer() {
    // The field is emptied before the cancel, so a second call finds null and does nothing.
    if (const Ref<Timer> timer = std::exchange(_guideTimer, nullptr)) {
        timer->cancel();
    }
}

// A direct update replaces a waiting one, hence the timer is stopped first. The cell is the square
// just dug, or null when the timer calls. Without a solution the guide is left as it is.
void TutorialController::updateGuide(const Ref<Bloc>& cell) {
    stopGuideTimer();
    const Ref<DataSession>& session = _sessionModel->current();
    if (_tutorialGuide && session && session->hasSolution()) {
        _tutorialGuide->update(session->currentGrid(), cell, session->clues());
    }
}

void TutorialController::disposeGuide() {
    // The timer is stopped before the guide is disposed, so no update can follow for it.
    stopGuideTimer();
    if (const Ref<ITutorialGuide> guide = std::exchange(_tutorialGuide, nullptr)) {
        guide->dispose();
    }
}

// The early skill.

void TutorialController::addEarlySkill(double change) {
    // The smart layout measures progress by the spots of the main saga, other layouts by its
    // level, and those also require a tutorial map. From 16 on, the skill no longer changes.
    const bool earlyPeriod =
        settingsContext().isSmartLayout
            ? _progressController->bonusbox().spotsOfSaga(SeasonState::sagaIdToSaga(BoSaga::MAIN_SAGA_ID)) <
                  EARLY_PERIOD_LEVEL
            : isTutorialMap() && _progressController->season().sagaLevel(BoSaga::MAIN_SAGA_ID) < EARLY_PERIOD_LEVEL;
    if (earlyPeriod) {
        // An unset skill starts from 0. A win worth 6 at 48 gives 54, held to 50; a mistake at -8
        // gives -13, held to -10.
        _earlySkill = std::clamp(_earlySkill.value_or(0) + change, EARLY_SKILL_MIN, EARLY_SKILL_MAX);
    }
}

void TutorialController::onGameRestarted() {
    addEarlySkill(-RESTART_PENALTY);
}

void TutorialController::onGameEnded(const GameEnded& ended) {
    const Ref<DataSession>& session = _sessionModel->current();
    // Mistakes are tested before the win, so winning with a wrong square on the grid still costs 5
    // points. A loss without one changes nothing.
    const bool mistaken =
        session && session->hasSolution() && session->currentGrid().countBlocsOfBasicType(Grid::ERROR) > 0;
    const bool guided = _tutorialGuide && _tutorialGuide->active();
    if (mistaken) {
        addEarlySkill(-MISTAKE_PENALTY);
    } else if (ended.win) {
        // A clean win earns 3 while the guide is active, 4 if a right square was also dug while it
        // was inactive, and 6 when the guide is not active at the end.
        addEarlySkill(guided && !_fastMove ? GUIDED_CLEAN_WIN : guided ? GUIDED_WIN : UNGUIDED_WIN);
    }
    if (active()) {
        close(ended.loseType == LoseType::Quit);
    }
}

// Between grids, and when the grid goes.

void TutorialController::winAdded() {
    if (!active()) {
        return;
    }
    toForeground();
    // The lesson comes to the front at once, but its layout changes 1500 ms later; the layer is
    // checked then, as it may have gone meanwhile.
    MainLoop::instance().after(WIN_LAYOUT_DELAY_MS, {this, [this] {
                                                         if (_tutoLayer) {
                                                             _tutoLayer->switchLayout(ITutorialLayer::LAYOUT_WIN);
                                                         }
                                                     }});
}

void TutorialController::winRemoved() {
    if (active()) {
        nextStep(false);
    }
}

void TutorialController::gridRemoved() {
    GridAssetProvider::instance().tutoMode = false;
    _tipsView = nullptr;
    // With _grid null, a startGridTuto still waiting on its timer returns at once, and the cleared
    // flag below stops a pending gridPostAdded. This is done before close(), so closing already
    // sees no grid.
    _grid = nullptr;
    _waitingGridPostAdded = false;
    _gridLessonDue = false;
    _gridLessonStarting = false;
    disposeGuide();
    _currentGridTutoBoosterId = NO_BOOSTER;
    if (active()) {
        close(true);
    }
}

void TutorialController::closeGridParts() {
    // The local reference keeps the screen for the check further down, after _grid may have been
    // cleared. The guide goes only when the grid is complete; on an unfinished grid it stays to
    // help after the lesson closes.
    const Ref<BaseGridScreen> screen = gridScreen();
    if (_tutorialGuide && screen && screen->isGridComplete()) {
        disposeGuide();
        _grid = nullptr;
    }
    // The session's clock is started only if a screen was present and the game is being played.
    if (screen && _gameController && _gameController->isPlaying()) {
        _sessionModel->startTime();
    }
    enableBoosters(true);
}

}
