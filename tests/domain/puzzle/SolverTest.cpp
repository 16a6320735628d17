/*
 * Tests the line solver, the difficulty rating built on solving, and the grid generator that
 * searches for a wanted difficulty. The solver is held against brute force: everyFilling() lists
 * the possible fillings of a line grouped by clues, and checkAgainstEnumeration() keeps those that
 * fit the known cells and derives from them what the solver may conclude. Hand-written cases then
 * fix exact results, including what is left in the grid after a contradiction. The generator tests
 * recompute its candidates seed by seed and compare its choice with them.
 */
#include "domain/puzzle/Solver.h"

#include "domain/puzzle/DifficultyComputer.h"
#include "domain/puzzle/GridGenerator.h"

#include <gmock/gmock.h>

#include <bit>
#include <map>
#include <random>

namespace quarrow {
namespace {

/// One way to fill a line; bit i is cell i.
struct Filling {
    unsigned cells = 0;
    // First cell of each filled run, from left to right, in the same order as the clues.
    std::vector<int> starts;
};

// Walks through all 2^length bit patterns and files each under the clues it produces. The blank
// pattern ends up under empty clues.
std::map<LineClues, std::vector<Filling>> everyFilling(int length) {
    std::map<LineClues, std::vector<Filling>> byClues;
    for (unsigned cells = 0; cells < 1U << length; ++cells) {
        Filling filling{cells};
        LineClues clues;
        for (int i = 0; i < length; ++i) {
            // True where a run begins: the bit is set and the one below it is not. For cells 0, 2
            // and 3 that holds at 0 and 2, and counting the ones from there gives the clues 1 and
            // 2.
            if ((cells & ~(cells << 1)) >> i & 1) {
                filling.starts.push_back(i);
                clues.push_back(std::countr_one(cells >> i));
            }
        }
        byClues[clues].push_back(filling);
    }
    return byClues;
}

/// Compares the solver with what all the fillings that agree with the known cells have in common.
void checkAgainstEnumeration(int length, unsigned filled, unsigned empty, const LineClues& clues,
                             const std::vector<Filling>& fillings) {
    // Stays empty when no filling fits, which stands for a contradiction in the checks below.
    std::optional<std::vector<int>> leftmost;
    unsigned canBeFilled = 0;
    unsigned canBeEmpty = 0;
    for (const auto& [cells, starts] : fillings) {
        // A filling fits if it covers the cells known to be filled and touches none known to be
        // empty.
        if ((cells & filled) == filled && (cells & empty) == 0) {
            leftmost = leftmost.value_or(starts);
            // Keeps the smallest start seen for each block. The fillings share their clues, so
            // their lists of starts have the same length.
            std::ranges::transform(*leftmost, starts, leftmost->begin(), std::ranges::min);
            canBeFilled |= cells;
            // The complement also sets bits beyond the line, which is harmless because only the
            // first length bits are read.
            canBeEmpty |= ~cells;
        }
    }
    Grid grid(length, 1);
    for (int i = 0; i < length; ++i) {
        grid.setState(i, 0, filled >> i & 1 ? Grid::PLAIN : empty >> i & 1 ? Grid::EMPTY : Grid::UNKNOWN);
    }
    // Solving writes into the grid through the line, so the starting state is copied for counting
    // and for the failure messages.
    const Grid before = grid;
    const Line line(grid, 0, HORIZONTAL);
    // Has to run before lineSolve(), while the line still holds just the known cells.
    ASSERT_EQ(Solver::packBlocks(line, clues), leftmost) << before.toString();

    const int decided = Solver::lineSolve(line, clues);
    // The solver returns how many cells it decided, which must equal the drop in unknown cells, or
    // -1 for a contradiction.
    ASSERT_EQ(decided, leftmost ? before.countBlocs(Grid::UNKNOWN) - grid.countBlocs(Grid::UNKNOWN) : -1);
    // A cell may be decided one way only if no fitting filling has it the other way. A cell left
    // unknown passes this check. After a contradiction there is nothing to compare, so the loop is
    // skipped.
    for (int i = 0; leftmost && i < length; ++i) {
        ASSERT_FALSE(line.getState(i) == Grid::PLAIN && canBeEmpty >> i & 1) << before.toString();
        ASSERT_FALSE(line.getState(i) == Grid::EMPTY && canBeFilled >> i & 1) << before.toString();
    }
}

TEST(Solver, AgreesWithEnumerationOnEveryShortLine) {
    for (int length = 1; length <= 7; ++length) {
        for (const auto& [clues, fillings] : everyFilling(length)) {
            for (unsigned filled = 0; filled < 1U << length; ++filled) {
                for (unsigned empty = 0; empty < 1U << length; ++empty) {
                    // A cell cannot be known as both filled and empty. For seven cells this leaves
                    // 3^7 = 2187 combinations out of 16384.
                    if ((filled & empty) == 0) {
                        // An ASSERT inside the helper leaves only the helper; this macro ends the
                        // test as well, at the first failure.
                        ASSERT_NO_FATAL_FAILURE(checkAgainstEnumeration(length, filled, empty, clues, fillings));
                    }
                }
            }
        }
    }
}

TEST(Solver, AgreesWithEnumerationOnLongLines) {
    constexpr int LENGTH = 14;
    // The fixed seed lets a failing run be repeated.
    std::mt19937 random(1);
    // Two draws together fill about a quarter of the cells.
    const auto someCells = [&] {
        const auto first = random();
        const auto second = random();
        return static_cast<unsigned>(first & second & ((1U << LENGTH) - 1));
    };
    for (const auto& [clues, fillings] : everyFilling(LENGTH)) {
        for (int round = 0; round < 6; ++round) {
            // In the first round one cell of the chosen filling is flipped, so the known cells may
            // contradict the clues and exercise the -1 result. In the other rounds the chosen
            // filling itself fits.
            const unsigned stray = round == 0 ? 1U << random() % LENGTH : 0;
            const unsigned truth = fillings[random() % fillings.size()].cells ^ stray;
            // Filled cells are drawn from the pattern and empty ones from its complement, so the
            // two sets cannot overlap.
            ASSERT_NO_FATAL_FAILURE(
                checkAgainstEnumeration(LENGTH, truth & someCells(), ~truth & someCells(), clues, fillings));
        }
    }
}

TEST(Solver, DecidesWhatBothPlacementsAgreeOn) {
    // One solver call: the line before, its clues, the expected return value and the line
    // afterwards.
    struct Case {
        std::vector<int> line;
        LineClues clues;
        int result;
        std::vector<int> after;
    };
    const std::vector<Case> cases{
        {{2, 2, 1, 2, 1, 0, 2, 2}, {3, 2}, 5, {0, 0, 1, 1, 1, 0, 1, 1}},
        {{2, 2, 2, 2, 2}, {3}, 1, {2, 2, 1, 2, 2}},
        {std::vector(10, 2), {3, 4}, 3, {2, 2, 1, 2, 2, 2, 1, 1, 2, 2}},
        {{2, 2, 1, 2, 2}, {1}, 4, {0, 0, 1, 0, 0}},
        {{1, 0, 2}, {2}, -1, {1, 0, 2}},
        {{2, 2}, {3}, -1, {2, 2}},
        {{2, 2, 2}, {}, 3, {0, 0, 0}},
        {{2, 1, 2}, {}, -1, {0, 1, 2}},
        {{5, 2, 17}, {3}, 1, {5, 1, 17}},
        {std::vector(20, 2), {20}, 20, std::vector(20, 1)},
    };
    for (const Case& each : cases) {
        Grid grid(static_cast<int>(each.line.size()), 1, each.line);
        EXPECT_EQ(Solver::lineSolve({grid, 0, HORIZONTAL}, each.clues), each.result);
        EXPECT_EQ(grid, Grid(grid.width(), 1, each.after)) << grid.toString();
    }
}

TEST(Solver, StopsAtTheFirstContradiction) {
    // The first row gets both cells filled. The second has a known empty cell where the clue wants
    // two filled ones, so solving stops with its other cell still unknown.
    Grid grid(2, 2, {2, 2, 0, 2});
    const GridInfo info = Solver::solve(grid, GridClues(ReferenceGrid(2, 2, {1, 1, 1, 1})));
    EXPECT_EQ(info, (GridInfo{.passes = 1, .guesses = 1, .remaining = 1}));
}

TEST(DifficultyComputer, RatesGrids) {
    std::vector<int> centre(25, 0);
    centre[12] = 1;
    std::vector<int> partlyGiven(25, 1);
    partlyGiven[0] = partlyGiven[1] = partlyGiven[2] = 17;
    // Fields not named keep their defaults. In the last case both diagonals satisfy the clues, so
    // all four cells remain undecided.
    const std::vector<std::pair<ReferenceGrid, GridInfo>> cases{
        {{5, 5, std::vector(25, 1)}, {.difficulty = 9}},
        {{5, 5}, {.difficulty = 9}},
        {{5, 5, {1, 1, 1, 1, 1}}, {.difficulty = 5}},
        {{5, 5, partlyGiven}, {.difficulty = 9}},
        {{5, 5, centre}, {.passes = 2, .guesses = 1, .difficulty = 11}},
        {{2, 2, {1, 0, 0, 1}}, {.passes = 1, .remaining = 4, .difficulty = 10}},
    };
    for (const auto& [grid, info] : cases) {
        EXPECT_EQ(DifficultyComputer::compute(grid), info) << grid.toString();
    }
}

TEST(DifficultyComputer, CreditsAnchoredRunsInTheChosenDirectionOnly) {
    const ReferenceGrid grid(5, 2, {17, 1, 1, 1, 0, 0, 0, 0, 0, 0});
    // The working grid already shows the prefilled cell, which is why nine of the ten cells are
    // left to find. A generic parameter lets one lambda take either direction.
    const auto rate = [&](auto type) {
        return DifficultyComputer::compute(grid, GridClues(grid), grid.workingGrid(), type).difficulty;
    };
    // Nine to find, less four for the blank row and one for the three anchored cells.
    EXPECT_EQ(rate(DifficultyComputer::COMPUTE_H_LINES), 4);
    // Less one for the blank column; three stay hidden, and the solver takes two passes.
    EXPECT_EQ(rate(DifficultyComputer::COMPUTE_V_LINES), 12);
}

// The two pixels of value 10 are the darkest; when only one may be cut, the earlier one wins.
// Counts outside 1 to 4 give a blank grid instead of being clamped.
TEST(GridGenerator, CutsTheDarkestPixelsWithTiesInReadingOrder) {
    const NoiseBitmap bitmap{2, 2, {10, 20, 10, 30}};
    EXPECT_EQ(fromBitmapDataHistogram(bitmap, 2), ReferenceGrid(2, 2, {1, 0, 1, 0}));
    EXPECT_EQ(fromBitmapDataHistogram(bitmap, 1), ReferenceGrid(2, 2, {1, 0, 0, 0}));
    EXPECT_EQ(fromBitmapDataHistogram(bitmap, 4), ReferenceGrid(2, 2, {1, 1, 1, 1}));
    for (const int count : {0, 5, -1}) {
        EXPECT_EQ(fromBitmapDataHistogram(bitmap, count), ReferenceGrid(2, 2));
    }
}

// The accepted distance stays at 5 for the low targets, then widens: 18 at 100 and 33 at 200.
TEST(GridGenerator, BoundGrowsWithTheTarget) {
    for (const auto& [target, bound] :
         {std::pair{-1, 5}, {30, 5}, {31, 5}, {35, 6}, {50, 9}, {70, 13}, {71, 13}, {100, 18}, {200, 33}}) {
        EXPECT_EQ(GridGenerator::diffBound(target), bound) << target;
    }
}

TEST(GridGenerator, StopsAtAnAcceptedCandidateOrElseKeepsTheClosestValidOne) {
    // A difficulty of 1000 is meant to be out of reach, so that no candidate is accepted and all
    // the tries are used.
    GridGenerator generator{.width = 10, .height = 10, .scale = 0.22, .filledCells = 50, .difficulty = 1000};
    std::vector<GridInfo> solvable;
    // generate() is given the identity as its seed function, so trying seeds 0 to 99 here produces
    // the same candidates in the same order.
    for (int seed = 0; seed < 100; ++seed) {
        if (const GridInfo info = generator.candidate(seed).info; info.remaining == 0) {
            solvable.push_back(info);
        }
    }
    // Guards the comparison below: there must be more than one solvable candidate to choose from,
    // and at least one unsolvable to be passed over.
    ASSERT_THAT(solvable.size(), testing::AllOf(testing::Gt(1U), testing::Lt(100U)));

    const auto exhausted = generator.generate(100, std::identity());
    EXPECT_EQ(exhausted.tries, 100);
    EXPECT_EQ(exhausted.validCount, std::ssize(solvable));
    // With the target above them all, the closest candidate is the hardest. On a tie max() returns
    // the first, so the generator has to keep the first as well.
    EXPECT_EQ(exhausted.best.info, std::ranges::max(solvable, {}, &GridInfo::difficulty));

    // Places the target as far above the first solvable candidate as the bound for that
    // candidate's own difficulty allows. It must be accepted at once, which makes the valid count
    // 1.
    generator.difficulty = solvable.front().difficulty + GridGenerator::diffBound(solvable.front().difficulty);
    const auto accepted = generator.generate(100, std::identity());
    EXPECT_EQ(accepted.validCount, 1);
    EXPECT_EQ(accepted.best.info, solvable.front());
    EXPECT_EQ(accepted.best.grid.countFullBlocs(), 50);
}

}
}
