/*
 * Reads the grid on display into plain values and plays it to its end by touches. take() copies
 * the sizes, cell centres and both grids into a GridLook whose vectors share one index, so a cell
 * that unsolved() finds leads straight to the point to tap. solveGrid() waits for a playable look,
 * then picks the tool, taps, lets time pass and looks again until no cell is open.
 */
#include "drive/GridLook.h"

#include "drive/Driver.h"
#include "drive/Look.h"
#include "features/board/GridScreen.h"
#include "features/board/input/ToolButton.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "ui/screens/ScreenController.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline drive {
namespace {

constexpr double BETWEEN_TAPS_MS = 50;
/// A cell may take a tap to uncross and one to collect a pick-up over it, before the one that fills it.
constexpr std::size_t MOST_TAPS_A_CELL = 3;

/// Of either layout.
Ref<BaseGridScreen> gridScreen() {
    const Ref<ScreenController> screens = ScreenController::current();
    return screens ? screens->getScreenOfType<BaseGridScreen>() : nullptr;
}

}

std::optional<GridLook> GridLook::take() {
    const Ref<BaseGridScreen> screen = gridScreen();
    // A screen that was found means that a controller exists, so the last test may use current()
    // unchecked; it has to stay behind the test of the screen.
    if (!screen || !screen->stage() || !screen->board() || ScreenController::current()->isInTransition()) {
        return std::nullopt;
    }
    const Board& board = *screen->board();
    const DataSession& session = *board.dataSession();
    GridLook look;
    look.width = board.nbColumns();
    look.height = board.nbRows();
    look.pitch = board.blocWidth();
    const double half = board.getBlocSize() / 2.0;
    const Matrix toReferenceFrame = toReference(*screen->board());
    // Half a block moves each point from the block's corner to its middle. solveGrid() picks these
    // points by cell index, so the blocks must come in the order of states().
    for (const Ref<Bloc>& bloc : board.blocs()) {
        look.centers.push_back(toReferenceFrame.apply(board.localToGlobal(
            {board.blocPositionX(bloc->column()) + half, board.blocPositionY(bloc->row()) + half})));
    }
    std::ranges::copy(session.refGrid().states(), std::back_inserter(look.solution));
    std::ranges::copy(session.currentGrid().states(), std::back_inserter(look.cells));
    look.health = session.dps();
    look.maxHealth = session.maxDps();
    look.playable = screen->takesPlay();
    look.session = board.dataSession();
    return look;
}

namespace {

// A crossed cell that is to be filled is still open, just like an untouched one.
bool isOpen(int solution, int cell) {
    return Grid::isPlain(solution) && (cell == Grid::UNKNOWN || cell == Grid::FLAG);
}

}

std::vector<std::size_t> GridLook::unsolved() const {
    std::vector<std::size_t> found;
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        if (isOpen(solution[cell], cells[cell])) {
            found.push_back(cell);
        }
    }
    return found;
}

// Reads the session alone, so it needs no screen, unlike GridLook::take(). Only cells that both
// grids hold are compared, and an empty grid counts as complete.
bool isComplete(const DataSession& grid) {
    const auto solution = grid.refGrid().states();
    const auto cells = grid.currentGrid().states();
    for (std::size_t cell = 0; cell < solution.size() && cell < cells.size(); ++cell) {
        if (isOpen(solution[cell], cells[cell])) {
            return false;
        }
    }
    return true;
}

// A trap that has been crossed is left out.
std::vector<std::size_t> GridLook::traps() const {
    std::vector<std::size_t> found;
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        if (solution[cell] == Grid::EMPTY && cells[cell] == Grid::UNKNOWN) {
            found.push_back(cell);
        }
    }
    return found;
}

// Needs at least one centre, because the first cell's is given as the origin.
Json GridLook::toJson() const {
    return {{"width", width},         {"height", height}, {"x", centers.front().x},
            {"y", centers.front().y}, {"pitch", pitch},   {"solution", solution},
            {"cells", cells},         {"health", health}, {"maxHealth", maxHealth}};
}

bool pickFillTool(Driver& driver) {
    // The phone layout has no tool switch, and always fills.
    const auto tablet = gridScreen().as<GridScreen>();
    const Ref<ToolButton> fill = tablet ? tablet->gameGUI()->buttonSelection() : nullptr;
    if (!fill || fill->selected()) {
        return false;
    }
    // Where the lessons hide the switch, the keyboard's arrow still picks the fill tool.
    isShown(fill) ? driver.tap(referenceBounds(*fill).center()) : driver.key({Key::Right});
    driver.advance(BETWEEN_TAPS_MS);
    return true;
}

bool solveGrid(Driver& driver) {
    std::optional<GridLook> look;
    const auto isPlayable = [&look] {
        look = GridLook::take();
        return look && look->playable;
    };
    if (!driver.advanceUntil(isPlayable) || !look) {
        throw DriveError("no grid is in play");
    }
    // A grid of 5 by 5 allows 25 * 3 = 75 taps. The open cells are checked before the budget, so a
    // 75th tap that fills the last one still succeeds.
    for (std::size_t taps = look->cells.size() * MOST_TAPS_A_CELL; !look->unsolved().empty(); --taps) {
        if (MessageBoxManager::instance().messageBoxCount() > 0) {
            return false;
        }
        if (taps == 0) {
            throw DriveError("the grid does not take the touches");
        }
        // The switch shows a change of tool a frame late, so it is looked at before every tap.
        pickFillTool(driver);
        // A cell stays first until it is filled, so its uncrossing and pick-up taps follow one
        // another.
        driver.tap(look->centers.at(look->unsolved().front()));
        driver.advance(BETWEEN_TAPS_MS);
        look = GridLook::take();
        if (!look) {
            throw DriveError("the grid has gone before it was solved");
        }
    }
    return true;
}

}
