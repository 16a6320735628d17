/*
 * Scores a solution from the number of cells still open, less credits for what simple line rules
 * reveal. The start grid is scratch space: both credit passes write the cells they deduce into it,
 * so each later step counts only what is left. Lines decided by their clues go first, then the
 * line ends, and the solver carries on from the result.
 */
#include "domain/puzzle/DifficultyComputer.h"

#include "domain/puzzle/Solver.h"

#include <algorithm>

namespace quarrow::inline domain {
namespace {

/// Writes `code` over [begin, end) and counts the cells that changed.
int paint(const Line& line, int begin, int end, CellCode code) {
    int changed = 0;
    // The end is cut to the line's length, so callers may paint the gap after a last block that
    // touches the border.
    for (int i = begin; i < std::min(end, line.length()); ++i) {
        changed += line.getState(i) != code ? 1 : 0;
        line.setState(i, code);
    }
    return changed;
}

/// The credit for a line that its clues alone decide; the line is then written.
int selfSolvedLineDifficulty(const LineClues& clues, const Line& line) {
    const int length = line.length();
    if (clues.empty()) {
        // Counted before painting, which would make every cell a known one. Ten cells with 3 known
        // give a credit of 10 - 1 - 3 = 6.
        const int knownEmpty = line.countBlocsOfBasicType(Grid::EMPTY);
        paint(line, 0, length, Grid::EMPTY);
        return std::max(0, length - 1 - knownEmpty);
    }
    // Clues 4 and 5 need 4 + 1 + 5 = 10 cells, so in a line of ten they fit in one way only.
    if (shortestLineFor(clues) != length) {
        return 0;
    }

    const int knownPlain = line.countBlocsOfBasicType(Grid::PLAIN);
    int start = 0;
    for (const int block : clues) {
        paint(line, start, start + block, Grid::PLAIN);
        paint(line, start + block, start + block + 1, Grid::EMPTY);
        start += block + 1;
    }
    const int blocks = static_cast<int>(clues.size());
    // Two blocks take off 2 * 3 / 2 = 3, so ten cells with one known filled cell give 10 - 3 - 1 =
    // 6.
    return std::max(0, length - std::min(blocks * (blocks + 1) / 2, length) - knownPlain);
}

/// The credit for the blocks that a filled first or last cell anchors; they are then written.
int bordersSolvedLineDifficulty(const LineClues& clues, const Line& line) {
    // The first pass has already credited and written these lines.
    if (clues.empty() || shortestLineFor(clues) == line.length()) {
        return 0;
    }
    // A filled first cell means that the first block starts there. Only cells that change are
    // counted, so the anchoring cell itself earns nothing.
    const auto anchor = [](const Line& from, int block) {
        return from.getState(0) == Grid::PLAIN ? paint(from, 0, block, Grid::PLAIN) : 0;
    };
    int found = anchor(line, clues.front());
    // Inverting puts the last cell first, which is why the last clue is the one to anchor.
    found += anchor(line.invert(), clues.back());
    return static_cast<int>(found * DifficultyComputer::BORDERS_COEF);
}

/// Sums a credit over rows and columns in turn; each line sees what the earlier ones wrote.
int sumCredits(Grid& grid, const GridClues& clues, DifficultyComputer::ComputeType computeType, auto creditOf) {
    int credits = 0;
    for (int index = 0; index < grid.size(); ++index) {
        // The two guards let one index serve grids whose sides differ.
        if (index < grid.height() && (computeType & DifficultyComputer::COMPUTE_H_LINES) != 0) {
            credits += creditOf(clues.ofLine(index, HORIZONTAL), Line(grid, index, HORIZONTAL));
        }
        if (index < grid.width() && (computeType & DifficultyComputer::COMPUTE_V_LINES) != 0) {
            credits += creditOf(clues.ofLine(index, VERTICAL), Line(grid, index, VERTICAL));
        }
    }
    return credits;
}

}

GridInfo DifficultyComputer::compute(const ReferenceGrid& solution) {
    return compute(solution, GridClues(solution));
}

GridInfo DifficultyComputer::compute(const ReferenceGrid& solution, const GridClues& clues) {
    return compute(solution, clues, solution.workingGrid());
}

GridInfo DifficultyComputer::compute(const ReferenceGrid& solution, const GridClues& clues, Grid start,
                                     ComputeType computeType) {
    int score = solution.statesCount() - start.countFullBlocs() - start.countBlocsOfBasicType(Grid::EMPTY);
    score -= sumCredits(start, clues, computeType, selfSolvedLineDifficulty);
    score -= sumCredits(start, clues, computeType, bordersSolvedLineDifficulty);
    score -= start.countBlocsOfPrefilledType(Grid::PRE_FILLED_PLAIN);
    score -= start.countBlocsOfPrefilledType(Grid::PRE_FILLED_EMPTY);

    const int hidden = solution.countFullBlocs() - start.countFullBlocs();
    // The credits may already have filled every cell of the solution; the solver is then not run.
    if (hidden == 0) {
        return {.difficulty = score - start.countBlocsOfBasicType(Grid::UNKNOWN) / 2};
    }

    GridInfo info = Solver::solve(start, clues);
    // With 12 hidden cells, a solver that finishes in 3 passes adds 12 + 2 = 14, and one that
    // leaves 5 cells undecided adds 17.
    info.difficulty = score + hidden + (info.remaining == 0 ? info.passes - 1 : info.remaining);
    return info;
}

}
