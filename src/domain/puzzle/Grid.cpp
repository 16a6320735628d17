/*
 * Adds to the base grid what writing and play need: blank grids, lines that write into the grid,
 * and checks of progress. The counts are read from the cell codes at each call, so no tally has to
 * be kept in step with setState().
 */
#include "domain/puzzle/Grid.h"

#include "domain/puzzle/Line.h"

namespace quarrow::inline domain {
namespace {

bool isComplete(const ReferenceLine& played, const ReferenceLine& solution) {
    for (int i = 0; i < played.length(); ++i) {
        const CellCode code = played.getState(i);
        // A flag counts as not filled. Open cells that the solution leaves empty do not matter, so
        // a line without filled cells is complete from the start.
        if ((code == Grid::UNKNOWN || code == Grid::FLAG) && solution.getState(i) != Grid::EMPTY) {
            return false;
        }
    }
    return true;
}

}

Grid Grid::fromObject(int width, int height, const Json& array) {
    return ReferenceGrid::fromObject(width, height, array).cloneAsGrid();
}

Grid Grid::unknown(int width, int height) {
    Grid grid(width, height);
    for (int index = 0; index < grid.statesCount(); ++index) {
        grid.setStateAtIndex(index, UNKNOWN);
    }
    return grid;
}

std::vector<Line> Grid::getLines(Orientation orientation) {
    std::vector<Line> lines;
    lines.reserve(static_cast<std::size_t>(lineCount(orientation)));
    for (int index = 0; index < lineCount(orientation); ++index) {
        // The lines refer to this grid, so it has to outlive them.
        lines.emplace_back(*this, index, orientation);
    }
    return lines;
}

int Grid::totalErrosCount() const {
    return countBlocsOfBasicType(ERROR) + countBlocsOfBasicType(ERROR_TRAP);
}

bool Grid::isHCluesComplete(int row, const ReferenceGrid& solution) const {
    return isComplete({*this, row, HORIZONTAL}, {solution, row, HORIZONTAL});
}

bool Grid::isVCluesComplete(int column, const ReferenceGrid& solution) const {
    return isComplete({*this, column, VERTICAL}, {solution, column, VERTICAL});
}

int Grid::numSolved(bool won) const {
    const int givenPlain = countBlocsOfPrefilledType(PRE_FILLED_PLAIN);
    // Of 100 cells with 6 filled and 4 empty ones given, a win counts 90. Before that, 30 filled
    // cells count 24.
    return won ? statesCount() - givenPlain - countBlocsOfPrefilledType(PRE_FILLED_EMPTY)
               : countFullBlocs() - givenPlain;
}

}
