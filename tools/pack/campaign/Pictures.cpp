/*
 * Builds picture puzzles from drawings or traced illustrations and makes them solvable by line
 * logic. treasurePuzzle picks the source and passes it through withGivens, which alternates
 * between solving and giving away one cell until nothing is undecided. A given cell has a state of
 * its own, so the picture keeps its look.
 */
#include "pack/campaign/Pictures.h"

#include "domain/puzzle/Solver.h"
#include "pack/campaign/Tracer.h"

#include <algorithm>
#include <array>

namespace quarrow::pack {
namespace {

constexpr CellCode GIVEN_PLAIN = Grid::PRE_FILLED_PLAIN | Grid::PLAIN;
constexpr CellCode GIVEN_EMPTY = Grid::PRE_FILLED_EMPTY;

Grid solved(const ReferenceGrid& solution) {
    Grid grid = solution.workingGrid();
    Solver::solve(grid, GridClues(solution));
    return grid;
}

/// The undecided cell whose value lets line logic get furthest.
int mostHelpfulCell(const ReferenceGrid& solution, const Grid& known) {
    const GridClues clues(solution);
    // Starts above any possible count, so that the first trial replaces it. Equal results go to
    // the lowest index. There has to be an undecided cell, or the answer is merely 0.
    std::pair best{known.statesCount() + 1, 0};
    for (int index = 0; index < known.statesCount(); ++index) {
        if (known.getStateAtIndex(index) == Grid::UNKNOWN) {
            // Continues from what is already known instead of solving the puzzle anew for each
            // candidate.
            Grid trial = known;
            trial.setStateAtIndex(index, solution.getStateAtIndex(index));
            best = std::min(best, {Solver::solve(trial, clues).remaining, index});
        }
    }
    return best.second;
}

}

ReferenceGrid gridOf(const Drawing& drawing) {
    std::vector<CellCode> states;
    for (const std::string& row : drawing.rows) {
        for (const char cell : row) {
            // The place in ".XO-" picks the state: O is a given filled cell and - a given empty
            // one. Any other character makes at() throw.
            states.push_back(
                std::array{Grid::EMPTY, Grid::PLAIN, GIVEN_PLAIN, GIVEN_EMPTY}.at(std::string_view(".XO-").find(cell)));
        }
    }
    return {static_cast<int>(drawing.rows.front().size()), static_cast<int>(drawing.rows.size()), std::move(states)};
}

int undecidedCells(const ReferenceGrid& solution) {
    return solved(solution).countBlocs(Grid::UNKNOWN);
}

ReferenceGrid withGivens(const ReferenceGrid& picture) {
    Grid puzzle = picture.cloneAsGrid();
    // One cell a round, because each given can settle others that then need no help.
    for (Grid known = solved(puzzle); known.countBlocs(Grid::UNKNOWN) > 0; known = solved(puzzle)) {
        const int index = mostHelpfulCell(puzzle, known);
        puzzle.setStateAtIndex(index, Grid::isPlain(puzzle.getStateAtIndex(index)) ? GIVEN_PLAIN : GIVEN_EMPTY);
    }
    return puzzle.clone();
}

ReferenceGrid framed(const ReferenceGrid& picture, int side) {
    Grid frame(side, side, std::vector(static_cast<std::size_t>(side * side), GIVEN_EMPTY));
    // An odd cell goes to the right or the bottom: 7 cells in a side of 10 leave 1 on the left and
    // 2 on the right. The picture must not be larger than the side.
    const int left = (side - picture.width()) / 2;
    const int top = (side - picture.height()) / 2;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            frame.setState(left + x, top + y, picture.getState(x, y));
        }
    }
    return frame.clone();
}

ReferenceGrid treasurePuzzle(const Campaign& campaign, const Illustrations& illustrations, const MapPlan& map,
                             const Treasure& treasure) {
    return blaming(treasure.where, [&] {
        // A drawing takes precedence over tracing and keeps its own size; the map's picture size
        // applies to tracing.
        const auto drawn = campaign.pictures.find(treasure.illustration);
        const int side = map.sizes[GridPlan::Picture].width;
        return withGivens(drawn != campaign.pictures.end()
                              ? gridOf(drawn->second)
                              : trace(illustrations, treasure.illustration, side, treasure.style));
    });
}

}
