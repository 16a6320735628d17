/*
 * Decides whether a wrong square matches a prepared mistake and which line explains it. A case
 * with listed cells answers for those alone. A preset direction is returned as it stands;
 * otherwise the row and then the column are line-solved from the solution's unknown grid to see
 * which one proves the square empty.
 */
#include "features/tutorial/lessons/MistakeCase.h"

#include "domain/puzzle/Solver.h"
#include "domain/session/DataSession.h"
#include "lumo/errors/Warning.h"
#include "lumo/i18n/Translate.h"
#include "lumo/i18n/Zprintf.h"
#include "platform/core/Numbers.h"

namespace quarrow::inline features {
namespace {

constexpr int CASE_GRID_SIZE = 5;

/// Whether solving the one line from the grid sets some cell and leaves (x, y) empty.
bool lineTells(Grid grid, const GridClues& clues, int index, Orientation orientation, int x, int y) {
    // A count of 0 means the line told nothing new, so an empty state at (x, y) would not come
    // from this line.
    const int decided = Solver::lineSolve({grid, index, orientation}, clues.ofLine(index, orientation));
    return decided > 0 && grid.getState(x, y) == ReferenceGrid::EMPTY;
}

/// The solution's unknown grid, its prefilled cells written in as plain states.
Grid startingGrid(const ReferenceGrid& solution) {
    return solution.workingGrid();
}

}

MistakeCase::MistakeCase(std::string message, std::string direction, const std::vector<Point>& cells)
    : _mistake{std::move(message), std::move(direction), std::nullopt} {
    for (const Point& cell : cells) {
        // Cell (2, 1) gets the key 2 + 1 × 5 = 7.
        _cells.insert(toInt32(cell.x) + toInt32(cell.y) * CASE_GRID_SIZE);
    }
}

std::optional<Mistake> MistakeCase::test(int x, int y, const DataSession& session) {
    if (!session.hasSolution()) {
        return std::nullopt;
    }
    return test(x, y, session.refGrid(), session.clues());
}

std::optional<Mistake> MistakeCase::test(int x, int y, const ReferenceGrid& solution, const GridClues& clues) {
    _gridSize = solution.width();
    if (solution.width() != solution.height()) {
        warning("rectangular grids are not allowed");
    }
    // On a wider grid keys collide: (5, 0) and (0, 1) both give 5. The test warns but carries on.
    if (_gridSize != CASE_GRID_SIZE && isContextual()) {
        warning("predefined mistake cases are not allowed on grids larger than 5x5");
    }
    if (isContextual() && !_cells.contains(x + y * CASE_GRID_SIZE)) {
        return std::nullopt;
    }
    if (!_mistake.direction.empty()) {
        return _mistake;
    }
    const bool horizontal = lineTells(startingGrid(solution), clues, y, HORIZONTAL, x, y);
    // With the row telling, the column starts again from the unknown grid that keeps its prefilled cells.
    const Grid columnStart = horizontal ? solution.unknownPrefill() : startingGrid(solution);
    const bool vertical = lineTells(columnStart, clues, x, VERTICAL, x, y);
    if (!vertical && !horizontal) {
        return std::nullopt;
    }
    Mistake found = _mistake;
    // When both lines prove the square empty, the column wins.
    found.direction = vertical ? Mistake::VERTICAL : Mistake::HORIZONTAL;
    return found;
}

std::string MistakeCase::getContextualMessage(const Mistake& mistake, const DataSession& session) {
    const std::string line = mistake.direction == Mistake::VERTICAL ? _("column") : _("row");
    // The message is translated before its placeholders are filled, because the lookup needs the
    // unfilled text.
    return zprintf(_(mistake.message), NamedArgs{{"size", session.columns()}, {"line", line}});
}

}
