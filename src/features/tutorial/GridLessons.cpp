/*
 * Decides what a dug square teaches. onDigg sorts the square into wrong or right and passes it to
 * reactToDig, which either explains the mistake or asks for one lesson about a pick-up; the guide
 * is then refreshed in its own step. onDps asks for lessons too, from the state of the whole
 * board. Both go through blocTuto, which refuses lessons that are already shown or badly timed and
 * ties the lesson's first step to a real square. Wrong squares end in errorMessage, which inserts
 * either a plain explanation or a message that carries the restart of the grid.
 */
#include "domain/persistence/TamselDataStore.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/MapDataSession.h"
#include "features/board/Board.h"
#include "features/board/GridScreen.h"
#include "features/board/pickups/DooberDp.h"
#include "features/gridflow/mission/ClassicReadyGoMessageBox.h"
#include "features/tutorial/IHintCursor.h"
#include "features/tutorial/ITutorialContent.h"
#include "features/tutorial/ITutorialLayer.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialScript.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/CallbackCondition.h"
#include "features/tutorial/condition/DooberCondition.h"
#include "features/tutorial/condition/GridCondition.h"
#include "features/tutorial/condition/SolverCondition.h"
#include "features/tutorial/condition/TutorialCondition.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/errors/Warning.h"
#include "lumo/i18n/Translate.h"
#include "platform/core/MainLoop.h"

#include <sstream>

// The lessons that digging brings on the grid: the first trap and health pick-up, and the explanations of wrong
// squares.

namespace quarrow::inline features {
namespace {

// How long errorMessage keeps blocTuto from opening a doober lesson after a plain explanation.
constexpr double ERROR_LOCK_MS = 15;
constexpr unsigned ERROR_STEP_DELAY_MS = 1;
constexpr std::string_view HEALTH_KIT_SCRIPT = "booster_15";
constexpr std::string_view PHONE_HEALTH_KIT_SCRIPT = "booster_15_smart";
constexpr std::string_view ERROR_CONTEXT = "error12";
constexpr std::string_view DOOBER_CONTEXT = "doober";
constexpr std::string_view DOOBER_HINT = "dooberhint";

}

// Digging.

void TutorialController::onDigg(const Ref<Bloc>& bloc) {
    if (!gridScreen() || !bloc) {
        return;
    }
    const bool wrong = bloc->state() == Grid::ERROR || bloc->state() == Grid::ERROR_TRAP;
    // With dps at zero no lesson is asked for, yet the guide below is still brought up to date.
    if (_sessionModel->dps() > 0) {
        reactToDig(bloc, wrong);
    }
    if (!_tutorialGuide) {
        return;
    }
    // A wrong square, or any square while the guide is active, updates the guide at once. A right
    // square dug while it is inactive sets _fastMove, which later changes the reward in
    // onGameEnded, and starts the guide's wait again: with an early skill of 10 that is 10 x 200 =
    // 2000 ms.
    if (wrong || _tutorialGuide->active()) {
        updateGuide(bloc);
    } else {
        _fastMove = true;
        scheduleGuideUpdate(0);
    }
}

// Asks for one lesson at most, in a fixed order: the mistake, the pick-up on the dug square,
// another visible pick-up, then the smart layout's poison. A branch that calls blocTuto returns
// even if blocTuto declines, so update() runs only for right squares that matched no branch.
void TutorialController::reactToDig(const Ref<Bloc>& bloc, bool wrong) {
    if (wrong) {
        // Only the tablet's grid screen can start its grid again.
        if (forceReload() && grid()) {
            // The loss is forced before the message goes up, so the grid no longer takes touches
            // while the player reads it. The hint hand is reset because it may still point at a
            // square of the abandoned attempt.
            forceLoss();
            if (_tutoLayer && _tutoLayer->handCursor()) {
                _tutoLayer->handCursor()->reset();
            }
            errorMessage(_("Wrong square!"));
        }
        return;
    }
    // The doober lesson is due when dps is below the session's maximum, the lesson is not stored
    // as shown, and it is not the current context already.
    const bool dooberDue = _sessionModel->dps() < _sessionModel->current()->maxDps() &&
                           !TamselDataStore::instance().tutoDoober() && _context != DOOBER_CONTEXT;
    if (dooberDue) {
        if (const Ref<DooberDp> pickUp = visibleDooberAt(bloc->column(), bloc->row())) {
            blocTuto(bloc->column(), bloc->row(), "doober", true);
            return;
        }
        // _hasDoober is set by an earlier doober lesson on this grid and cleared by gridAdded, so
        // the search of the whole board happens only after one has been opened here.
        if (_hasDoober) {
            if (const Ref<DooberDp> pickUp = firstVisibleDoober()) {
                blocTuto(pickUp->column(), pickUp->row(), "doober", true);
                return;
            }
        }
    }
    if (settingsContext().isSmartLayout) {
        // A negative value marks the pick-up as harmful; zero or more falls through to update().
        if (const Ref<DooberDp> pickUp = visibleDooberAt(bloc->column(), bloc->row()); pickUp && pickUp->value() < 0) {
            blocTuto(bloc->column(), bloc->row(), "poison", false);
            return;
        }
    }
    update();
}

// Walks the board's children, as pick-ups sit there among other display objects; the cast drops
// the rest. Null means no board or no visible pick-up on that square.
Ref<DooberDp> TutorialController::visibleDooberAt(int column, int row) const {
    const Ref<Board> current = board();
    if (!current) {
        return nullptr;
    }
    for (const Ref<DisplayObject>& child : current->children()) {
        auto pickUp = child.as<DooberDp>();
        if (pickUp && pickUp->visible() && pickUp->column() == column && pickUp->row() == row) {
            return pickUp;
        }
    }
    return nullptr;
}

// Takes the first match in child order, not the nearest one. Unlike visibleDooberAt it also
// requires the pick-up to be on the stage.
Ref<DooberDp> TutorialController::firstVisibleDoober() const {
    const Ref<Board> current = board();
    if (!current) {
        return nullptr;
    }
    for (const Ref<DisplayObject>& child : current->children()) {
        if (auto pickUp = child.as<DooberDp>(); pickUp && pickUp->visible() && pickUp->stage()) {
            return pickUp;
        }
    }
    return nullptr;
}

// _forceLose stays set until gridAdded clears it for the next grid. On a screen that is not a
// GridScreen, grid() is null and only the flag changes. Calling this twice, as reactToDig and
// errorMessage may do, has no further effect.
void TutorialController::forceLoss() {
    _forceLose = true;
    if (const Ref<GridScreen> screen = grid()) {
        screen->setTouchable(false);
    }
}

void TutorialController::onDps() {
    const Ref<DataSession>& session = _sessionModel->current();
    if (!gridScreen() || !session || !session->hasSolution() || _sessionModel->dps() >= session->maxDps()) {
        return;
    }
    // A health kit script that is already running must not be interrupted by another lesson.
    if (_context == HEALTH_KIT_SCRIPT || _context == PHONE_HEALTH_KIT_SCRIPT) {
        return;
    }
    const Grid& player = session->currentGrid();
    // A square in state ERROR is preferred; ERROR_TRAP is looked up only when there is none. A
    // negative index means not found.
    int trap = player.indexOfState(Grid::ERROR);
    if (trap < 0) {
        trap = player.indexOfState(Grid::ERROR_TRAP);
    }
    if (trap >= 0) {
        // The index counts along the rows, so on a grid 5 wide index 17 gives column 17 % 5 = 2
        // and row 17 / 5 = 3.
        blocTuto(trap % player.width(), trap / player.width(), "trap", false);
    }
    // This is tried even after a trap lesson was asked for, so one call can request both; blocTuto
    // judges each request by itself.
    if (!TamselDataStore::instance().tutoDoober()) {
        if (const Ref<DooberDp> pickUp = firstVisibleDoober()) {
            blocTuto(pickUp->column(), pickUp->row(), "doober", true);
        }
    }
}

// An unknown name counts as not shown, so a new lesson would repeat until it gets its own flag
// here and in blocTuto.
bool TutorialController::lessonShown(const std::string& name) const {
    const TamselDataStore& store = TamselDataStore::instance();
    if (name == "trap") {
        return store.tutoTrap();
    }
    if (name == "doober") {
        return store.tutoDoober();
    }
    return name == "poison" && store.tutoPoison();
}

// The tablet's grid screen never says that its grid is complete, and the square that completes it is dug before the
// lesson hears of it: the session's grid tells.
bool TutorialController::gridFinished(const BaseGridScreen& screen) const {
    // The session's answer counts only when it has a solution to compare with; otherwise the
    // screen's answer decides alone.
    const Ref<DataSession>& session = _sessionModel->current();
    return screen.isGridComplete() || (session && session->hasSolution() && session->isFinished());
}

// x is the column and y the row. The named script must exist, have a step, and hold a
// CompositeCondition on its first step, or nothing is shown. That condition is completed here with
// the actual square, since the script cannot know it beforehand.
void TutorialController::blocTuto(int x, int y, const std::string& name, bool interactive) {
    const Ref<BaseGridScreen> screen = gridScreen();
    const Ref<TutorialStep> current = currentStep();
    const bool dooberLesson = name == DOOBER_CONTEXT;
    // The error lock holds back only the doober lesson, so that it does not replace a wrong-square
    // message put up a moment before. A doober hint in progress holds back every lesson.
    if (!screen || gridFinished(*screen) || _sessionModel->dps() == 0 || lessonShown(name) ||
        (dooberLesson && _errorLock) || (current && current->label() == DOOBER_HINT)) {
        return;
    }
    const Ref<TutorialScript> lesson = script(name);
    if (!lesson || lesson->steps().empty()) {
        return;
    }
    const Ref<TutorialStep>& step = lesson->steps().front();
    const auto composite = step->condition().as<CompositeCondition>();
    if (!composite) {
        return;
    }
    // Only the first sub-condition belongs to the script. Cutting back to it removes a square
    // added by an earlier call, should script(name) return the same object again; otherwise the
    // step would also wait on an old square.
    auto& parts = composite->subConditions();
    if (parts.size() > 1) {
        parts.resize(1);
    }
    const Point cell{double(x), double(y)};
    if (dooberLesson) {
        _hasDoober = true;
        step->setFree(true);
        const Ref<Bloc> bloc = screen->board()->getBloc(x, y);
        // If the pick-up has gone or the square does not exist, the step still goes in, with its
        // first condition alone.
        if (visibleDooberAt(x, y) && bloc) {
            parts.push_back(make<DooberCondition>(bloc));
        } else {
            warning("could not find a doober for tuto doober");
        }
    } else {
        TamselDataStore& store = TamselDataStore::instance();
        // Trap and poison are stored as shown and flushed before the lesson opens, so each is
        // given once even if the player leaves during it. The doober lesson is not marked here.
        // Any name other than trap or doober would be stored as poison.
        name == "trap" ? store.setTutoTrap(true) : store.setTutoPoison(true);
        store.flush();
        parts.push_back(interactive ? make<GridInteractiveCondition>(Cells{cell})
                                    : make<GridInteractiveCondition>(std::nullopt, std::nullopt, Cells{cell}));
    }
    insertSingleStepScript(lesson, currentGridLayout());
    // closeGridParts turns the boosters on again.
    enableBoosters(false);
}

// Explanations and restarts.

void TutorialController::errorMessage(const std::string& message) {
    // When the grid must be reloaded, the restart travels inside the message's condition instead
    // of happening at the dig, so the player gets the explanation first. The lock below is not
    // needed on this path.
    if (forceReload()) {
        forceLoss();
        const auto restart = make<CallbackCondition>(Callback<>{}, Callback<>{this, [this] { restartGrid(); }});
        insertSingleStepScript(TutorialScript::ofStep(make<TutorialKeyFrame>(message, ERROR_STEP_DELAY_MS, restart),
                                                      std::string(ERROR_CONTEXT)),
                               currentGridErrorLayout(), true);
        return;
    }
    const Ref<TutorialStep> current = currentStep();
    // A running doober hint is not displaced: the explanation is inserted after it.
    const bool after = current && current->label() == DOOBER_HINT;
    insertSingleStepScript(
        TutorialScript::ofStep(make<TutorialFreeStep>(std::nullopt, message, make<GridCondition>(Cells{})),
                               std::string(ERROR_CONTEXT)),
        currentGridErrorLayout(), after);
    // Set after the insertion and released by the timer 15 ms later; doober requests that arrive
    // in between are dropped, not queued.
    _errorLock = true;
    MainLoop::instance().after(ERROR_LOCK_MS, {this, [this] { _errorLock = false; }});
}

// The message stays tied to the solver through SolverCondition, and is inserted after the current
// step rather than in its place.
void TutorialController::appendMessage(const std::string& message) {
    insertSingleStepScript(
        TutorialScript::ofStep(make<TutorialFreeStep>(std::nullopt, message, make<SolverCondition>(true)),
                               "contextual"),
        currentGridLayout(), true);
}

// Any open lesson is closed before the grid fades, as its steps refer to squares about to be
// reset. Without a GridScreen only the closing happens.
void TutorialController::restartGrid() {
    if (active()) {
        close();
    }
    if (const Ref<GridScreen> screen = grid()) {
        // The retry waits for the fade to end. The screen may be released or disposed by then, so
        // the callback holds it weakly and checks both before calling tryAgain().
        screen->disappear(0, {screen, [screen = Weak<GridScreen>(screen)] {
                                  if (const Ref<GridScreen> faded = screen; faded && !faded->disposed()) {
                                      faded->tryAgain();
                                  }
                              }});
    }
}

}
