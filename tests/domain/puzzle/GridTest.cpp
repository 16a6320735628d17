/*
 * Pins down how grids store, read, convert and print their cells. Cells are numeric states given
 * row by row, and most tests build a tiny grid from literal codes, apply one operation and compare
 * the codes that come out. Clues, lines and completion checks are all derived from these codes,
 * with prefilled codes such as 17 and 32 counting as filled and empty while keeping their own
 * value. A Line is a view that writes through to its grid, not a copy.
 */
#include "domain/puzzle/GridClues.h"
#include "domain/puzzle/Line.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

using testing::ElementsAre;

// Copies the states into plain ints so that matchers can compare them with literal codes.
std::vector<int> codes(const ReferenceGrid& grid) {
    return {grid.states().begin(), grid.states().end()};
}

// Too few states are padded with 0 and surplus ones are cut off. A 3 by 2 grid has columns 0 to 2,
// rows 0 to 1 and indexes 0 to 5, so 3, 2 and 6 are the first values past each end.
TEST(Grid, FitsItsStatesToItsSizeAndRefusesCellsOutside) {
    EXPECT_THAT(codes(ReferenceGrid(2, 2, {1, 1, 1})), ElementsAre(1, 1, 1, 0));
    EXPECT_THAT(codes(ReferenceGrid(2, 2, {1, 2, 3, 4, 5, 6})), ElementsAre(1, 2, 3, 4));
    Grid grid(3, 2);
    EXPECT_THROW((void)grid.getState(3, 0), std::out_of_range);
    EXPECT_THROW(grid.setState(-1, 1, Grid::PLAIN), std::out_of_range);
    EXPECT_THROW(grid.setStateAtIndex(6, Grid::PLAIN), std::out_of_range);
    EXPECT_THROW(Line(grid, 2, HORIZONTAL), std::out_of_range);
}

// Sides round up to the next multiple of five, and exact multiples stay: 7 gives 10, 10 gives 10.
// The second check uses a width of 1, so size5() must take the height into account.
TEST(Grid, SizeClassesRoundUpToFive) {
    for (const auto& [side, rounded] : {std::pair{3, 5}, {5, 5}, {7, 10}, {10, 10}, {12, 15}, {20, 20}}) {
        EXPECT_EQ(ReferenceGrid(side, 1).width5(), rounded);
        EXPECT_EQ(ReferenceGrid(1, side).size5(), rounded);
    }
}

TEST(Grid, SurvivesSavingAndDamagedSaves) {
    const Grid grid(3, 1, {2, 17, 5});
    EXPECT_EQ(Grid::fromObject(3, 1, grid.toObject()), grid);
    // An entry that is not a number becomes 0 on its own; a value that is not a list at all gives
    // a blank grid.
    EXPECT_THAT(codes(Grid::fromObject(3, 1, Json::parse(R"([1, null, {}])"))), ElementsAre(1, 0, 0));
    EXPECT_THAT(codes(Grid::fromObject(2, 1, 7)), ElementsAre(0, 0));
}

TEST(Grid, LinesReadAndWriteInEitherDirection) {
    Grid grid(2, 3, {1, 2, 3, 4, 5, 6});
    // The rows are 1 2, 3 4 and 5 6, so column 1 reads 2, 4, 6 downwards and starts with 6 when
    // reversed.
    const Line upwards(grid, 1, VERTICAL, true);
    EXPECT_EQ(upwards.length(), 3);
    EXPECT_EQ(upwards.getState(0), 6);
    EXPECT_EQ(upwards.invert().getState(0), 2);
    // Row 2 turned round has its position 1 at column 0, which is where the 9 must land in the
    // grid itself.
    grid.getLines(HORIZONTAL).at(2).invert().setState(1, 9);
    EXPECT_EQ(grid.getState(0, 2), 9);
}

TEST(Grid, CluesCountPrefilledCellsByTheirBasicState) {
    const GridClues clues(ReferenceGrid(6, 2, {1, 1, 0, 17, 32, 9}));
    // The first row has filled runs of 2, 1 and 1, as 17 and 9 count as filled. The sum is 4, or 6
    // with the two gaps between the runs.
    EXPECT_THAT(clues.hClues(), ElementsAre(LineClues{2, 1, 1}, LineClues{}));
    EXPECT_THAT(clues.vClues().at(3), ElementsAre(1));
    EXPECT_EQ(clues.hCluesSum(0), 4U);
    EXPECT_EQ(clues.hCluesSum(0, true), 6U);
    EXPECT_EQ(clues.hCluesSum(1), 0U);
    EXPECT_EQ(clues.vCluesSum(2, true), 4294967295U);
}

// Both conversions hide the free cells behind 2. The player's grid keeps the prefilled codes,
// while the solver's reduces 9 and 17 to 1, and 8 and 32 to 0.
TEST(Grid, PrefilledCellsReachThePlayerWholeAndTheSolverBare) {
    const ReferenceGrid solution(6, 1, {0, 1, 9, 8, 17, 32});
    EXPECT_THAT(codes(solution.unknownPrefill()), ElementsAre(2, 2, 9, 8, 17, 32));
    EXPECT_THAT(codes(solution.workingGrid()), ElementsAre(2, 2, 1, 0, 1, 0));
}

TEST(Grid, TemplateKeepsItsFixedCellsAndRevealsGeneratedOnes) {
    const ReferenceGrid pattern(6, 1, {17, 32, 10, 10, 0, 24});
    // 17 and 32 ignore the generated cells. Each 10 takes the generated state in prefilled form, 1
    // as 9 and 0 as 8, while the cells coded 0 and 24 take it unchanged.
    EXPECT_THAT(codes(pattern.createGridWithPrefill({6, 1, {0, 1, 1, 0, 1, 1}})), ElementsAre(17, 32, 9, 8, 1, 1));
    // A 3 by 2 grid also has six cells, but the shape must match, not just the count.
    EXPECT_THROW((void)pattern.createGridWithPrefill({3, 2}), std::invalid_argument);
    EXPECT_EQ(pattern.countBlocsOfPrefilledType(Grid::PRE_FILLED_PLAIN), 1);
}

TEST(Grid, LineIsCompleteOnceItsFilledCellsAre) {
    const ReferenceGrid solution(5, 1, {1, 0, 0, 0, 17});
    EXPECT_TRUE(Grid(5, 1, {1, 5, 3, 2, 17}).isHCluesComplete(0, solution));
    EXPECT_FALSE(Grid(5, 1, {5, 5, 5, 5, 17}).isHCluesComplete(0, solution));
    EXPECT_FALSE(solution.unknownPrefill().isVCluesComplete(0, solution));
    // Column 1 has no filled cell in the solution, so it is complete while still unknown.
    EXPECT_TRUE(solution.unknownPrefill().isVCluesComplete(1, solution));
}

TEST(Grid, CountsMistakesAndSolvedCells) {
    const Grid grid(5, 5, {17, 17, 32, 32, 32, 1, 9, 3, 6});
    EXPECT_EQ(grid.totalErrosCount(), 2);
    EXPECT_EQ(grid.numSolved(true), 20);
    EXPECT_EQ(grid.numSolved(false), 2);
}

TEST(Grid, CropsOnlyWholeOuterMargins) {
    // The left column and the bottom row are wholly 32 and go; the 32s further in stay, as their
    // rows and columns hold other states.
    EXPECT_EQ(ReferenceGrid(4, 3, {32, 1, 32, 0, 32, 32, 32, 1, 32, 32, 32, 32}).cropEmpties(),
              ReferenceGrid(3, 2, {1, 32, 0, 32, 32, 1}));
    const ReferenceGrid blank(2, 1, {32, 32});
    // A grid that is all margin is returned whole instead of shrinking to nothing.
    EXPECT_EQ(blank.cropEmpties(), blank);
}

TEST(Grid, InverseLeavesPrefilledCellsAndUndoesItself) {
    const ReferenceGrid original(6, 1, {0, 1, 17, 32, 8, 9});
    ReferenceGrid grid = original;
    grid.inverse();
    EXPECT_THAT(codes(grid), ElementsAre(1, 0, 17, 32, 8, 9));
    EXPECT_TRUE(grid.isInverse());
    grid.inverse();
    EXPECT_EQ(grid, original);
}

TEST(Grid, DrawsItselfAsText) {
    // A cell takes two characters and the row ends with a space, hence five dashes for two cells.
    EXPECT_EQ(Grid(2, 2, {1, 2, 9, 5}).toString(), "Grid\n┌─────┐\n│ ■ ? │\n│.◆5] │\n└─────┘");
}

}
}
