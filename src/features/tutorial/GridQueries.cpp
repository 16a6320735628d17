/*
 * Answers questions about the grid in play from three sources: the screen held in _grid, the
 * current session, and the tables behind content(). gridFullId builds the key under which scripts,
 * messages, swipe cells and hint directions are all looked up, so they stand or fall together.
 * When a source is absent the answers become null, empty or false, and callers need no check of
 * their own before asking.
 */
#include "domain/gamedata/BoStep.h"
#include "domain/progress/IRProgressController.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/MapDataSession.h"
#include "features/board/Board.h"
#include "features/board/GridScreen.h"
#include "features/tutorial/ITutorialContent.h"
#include "features/tutorial/ITutorialLayer.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialScript.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"

#include <sstream>

// What the grid screen, its board and its mediators ask of the lessons of the current grid.

namespace quarrow::inline features {
namespace {

constexpr int SIT_LAYOUT = ITutorialLayer::LAYOUT_SMART_SIT_BIG;
// Sides up to and including this length count as small.
constexpr int SMALL_GRID_SIDE = 5;
constexpr int IDLE_HAND_LAST_STEP = 7;

}

// The current grid.

void TutorialController::setGrid(const Ref<DisplayObject>& gridScreen) {
    _grid = gridScreen.as<BaseGridScreen>();
}

// Null also when a screen is present but is not a GridScreen, as with the phone's; callers use
// this to tell the two apart.
Ref<GridScreen> TutorialController::grid() const {
    return gridScreen().as<GridScreen>();
}

Ref<BaseGridScreen> TutorialController::gridScreen() const {
    return _grid;
}

// The pointer is not owning: it is good only while _grid keeps the same screen, and gridRemoved
// clears that.
IGridScreen* TutorialController::igrid() const {
    return _grid.get();
}

Ref<Board> TutorialController::board() const {
    const Ref<BaseGridScreen> screen = gridScreen();
    return screen ? screen->board() : nullptr;
}

Ref<DisplayObject> TutorialController::tutorialGuide() const {
    return _tutorialGuide;
}

std::string TutorialController::gridFullId() const {
    // Step 12 with grid 3456 gives "12_3456". A session of another kind, or one without its step
    // or grid, gives an empty id.
    const auto session = _sessionModel ? _sessionModel->current().as<MapDataSession>() : nullptr;
    if (!session || !session->boGrid() || !session->boStep()) {
        return {};
    }
    return std::to_string(session->boStep()->id()) + "_" + std::to_string(session->boGrid()->id());
}

bool TutorialController::currentGridHasTuto() const {
    return static_cast<bool>(script(gridFullId()));
}

// A script without steps still counts for currentGridHasTuto, and so keeps startGridTuto from
// falling back to a message, but it does not count here.
bool TutorialController::currentGridHasNonEmptyTuto() const {
    const Ref<TutorialScript> gridScript = script(gridFullId());
    return gridScript && !gridScript->steps().empty();
}

std::string TutorialController::gridMessage() const {
    const ITutorialContent* tables = content();
    if (!tables) {
        return {};
    }
    const std::string id = gridFullId();
    // Tables are tried in order and the first text that is not empty wins; an empty entry lets a
    // later table answer.
    for (std::size_t table = 0; table < tables->wordingTableCount(); ++table) {
        if (const std::string* text = tables->wording(table, id); text && !text->empty()) {
            return *text;
        }
    }
    return {};
}

bool TutorialController::isSwipableGrid() const {
    return isSwipableGrid(gridFullId());
}

bool TutorialController::isSwipableGrid(const std::string& id) const {
    const ITutorialContent* tables = content();
    return tables && tables->swipeCells(id);
}

bool TutorialController::isBigGrid() const {
    const Ref<Board> current = board();
    // One long side is enough: 5 by 5 is small, 5 by 6 is big.
    return current && (current->nbRows() > SMALL_GRID_SIDE || current->nbColumns() > SMALL_GRID_SIDE);
}

bool TutorialController::hideHClues() const {
    const ITutorialContent* tables = content();
    // The direction names the clues that remain: "v" hides the horizontal ones, "h" the vertical
    // ones, and any other value hides neither.
    return tables && tables->hintDirection(gridFullId()) == "v";
}

bool TutorialController::hideVClues() const {
    const ITutorialContent* tables = content();
    return tables && tables->hintDirection(gridFullId()) == "h";
}

int TutorialController::currentGridLayout() const {
    // The smart layout is tested first, so grid size matters only elsewhere.
    if (settingsContext().isSmartLayout) {
        return ITutorialLayer::LAYOUT_SMART_EMPTY;
    }
    return isBigGrid() ? ITutorialLayer::LAYOUT_BIG_GRIDS : ITutorialLayer::LAYOUT_DEFAULT;
}

int TutorialController::currentSitLayout() const {
    return SIT_LAYOUT;
}

bool TutorialController::showTutoHintHand() const {
    // The last level that passes is 7 - 1 = 6, and only before the first map is finished.
    return !_progressController->map().hasFinishedFirstMap() && _sessionModel->progress() &&
           _gameplaySessionController->level() <= IDLE_HAND_LAST_STEP - 1;
}

int TutorialController::earlySkill() const {
    // An unset skill reads as 0, the same value from which addEarlySkill starts.
    return _earlySkill ? static_cast<int>(*_earlySkill) : 0;
}

}
