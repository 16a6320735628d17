#include "domain/gamedata/StaticData.h"
#include "domain/puzzle/GridClues.h"
#include "features/tutorial/lessons/MistakeCase.h"
#include "features/tutorial/lessons/TutorialData.h"
#include "features/tutorial/lessons/TutorialGuide.h"
#include "support/GameDataFixture.h"
#include "support/RuntimeTest.h"

#include <gtest/gtest.h>

namespace quarrow::inline tests {
namespace {

/// The first series of the tablet's tutorial map, as the shipped campaign plays it.
constexpr int FIRST_STEP = 1101;
constexpr int LAST_STEP = 1110;
/// From this step on the cross tool shows, so a guide may wait for crossed squares.
constexpr int FIRST_STEP_WITH_TOOLS = 1110;

/// What a guide's layers show, in order: each picture's name, or how the layer is drawn, and its kind.
std::vector<std::string> layersOf(const std::string& gridFullId) {
    std::vector<std::string> layers;
    if (const GuideDefinitions* definitions = TutorialGuide::definitionsOf(gridFullId)) {
        for (const TutorialGuideLayerDefinition& definition : *definitions) {
            layers.push_back((definition.asset ? definition.asset->name : "drawn") +
                             (definition.isMistake() ? "/mistake" : "/plain"));
        }
    }
    return layers;
}

class LessonGuideTablesTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        _data = &loadRealGameData();
    }

    /// The solution that the player meets, or none when the step does not play the grid.
    std::optional<ReferenceGrid> solutionOf(const std::string& gridFullId) const {
        const int stepId = std::stoi(gridFullId.substr(0, 4));
        const int gridId = std::stoi(gridFullId.substr(5));
        const Ref<BoStep> step = _data->steps().getStepById(stepId);
        if (!step ||
            std::ranges::none_of(step->grids(), [&](const Ref<BoGrid>& grid) { return grid->id() == gridId; })) {
            return std::nullopt;
        }
        const Ref<BoDataGrid> record = _data->grids().getGridById(gridId);
        return record && record->refGrid() ? std::optional(record->refGrid()->cropEmpties()) : std::nullopt;
    }

    StaticData* _data = nullptr;
};

bool inside(const ReferenceGrid& grid, Point cell) {
    return cell.x >= 0 && cell.y >= 0 && cell.x < grid.width() && cell.y < grid.height();
}

std::string where(const std::string& key, Point cell) {
    return key + " (" + std::to_string(int(cell.x)) + ", " + std::to_string(int(cell.y)) + ")";
}

// A guide's cells must say of its grid what its pictures and messages say: the squares a mistake layer watches stay
// empty, and before the cross tool the squares a picture waits for are ones that the player fills.
TEST_F(LessonGuideTablesTest, TheGuidesOfTheTutorialMapFitItsGrids) {
    int checked = 0;
    for (const auto& [key, definitions] : TutorialGuide::GUIDES()) {
        const int stepId = std::stoi(key.substr(0, 4));
        if (stepId < FIRST_STEP || stepId > LAST_STEP) {
            continue;
        }
        const auto solution = solutionOf(key);
        ASSERT_TRUE(solution) << key << " is not played by the campaign";
        EXPECT_LE(std::max(solution->width(), solution->height()), 5) << key;
        for (const TutorialGuideLayerDefinition& definition : definitions) {
            for (const auto* cells : {&definition.startCondition, &definition.endCondition}) {
                for (const Point& cell : cells->value_or(Cells{})) {
                    ASSERT_TRUE(inside(*solution, cell)) << where(key, cell);
                    const bool filled = solution->isPlain(int(cell.x), int(cell.y));
                    if (definition.isMistake()) {
                        EXPECT_FALSE(filled) << "a mistake layer watches a filled square: " << where(key, cell);
                    } else if (stepId < FIRST_STEP_WITH_TOOLS) {
                        EXPECT_TRUE(filled)
                            << "a guide waits for a square that cannot be crossed: " << where(key, cell);
                    }
                    ++checked;
                }
            }
            if (definition.asset) {
                for (const Point& cell : definition.asset->cells) {
                    EXPECT_TRUE(inside(*solution, cell)) << definition.asset->name << " draws " << where(key, cell);
                }
            }
        }
    }
    EXPECT_GT(checked, 100);
}

TEST_F(LessonGuideTablesTest, TheTablesHoldTheirKeysAndShareTheFirstSeries) {
    std::set<std::string> pictures;
    int tabletKeys = 0;
    int phoneKeys = 0;
    for (const auto& [key, definitions] : TutorialGuide::GUIDES()) {
        (std::stoi(key.substr(0, 4)) <= LAST_STEP ? tabletKeys : phoneKeys) += 1;
        for (const TutorialGuideLayerDefinition& definition : definitions) {
            if (definition.asset && !definition.asset->wholeGrid) {
                pictures.insert(definition.asset->name);
            }
        }
    }
    EXPECT_EQ(tabletKeys, 28);
    EXPECT_EQ(phoneKeys, 34);
    EXPECT_EQ(pictures.size(), 51u);
    EXPECT_EQ(TutorialGuide::GUIDES_V11().size(), 28u);
    EXPECT_EQ(TutorialGuide::GUIDES_SMART_ALT().size(), 27u);

    // The second series reuses the first one's definitions; step 1120 plays other grids.
    EXPECT_EQ(TutorialGuide::definitionsOf("1117_3572")->size(), TutorialGuide::definitionsOf("1102_3572")->size());
    EXPECT_EQ(TutorialGuide::definitionsOf("1120_3630")->front().asset->name, "FUE_guide_S5_G3");
    EXPECT_EQ(TutorialGuide::definitionsOf("1120_3375"), nullptr);
    // The phone map's second series plays its first series' grids: 7131 shows what 1131 shows.
    ASSERT_NE(TutorialGuide::definitionsOf("7131_3643"), nullptr);
    for (const auto& [key, definitions] : TutorialGuide::GUIDES_SMART_ALT()) {
        const std::string firstSeriesKey = std::to_string(std::stoi(key.substr(0, 4)) - 6000) + key.substr(4);
        EXPECT_EQ(layersOf(key), layersOf(firstSeriesKey)) << key;
        EXPECT_FALSE(layersOf(key).empty()) << key;
    }
    EXPECT_EQ(TutorialGuide::definitionsOf("1111_3000"), nullptr);

    // With only its mistakes, the first grid of step 4 keeps one layer of its own.
    const auto& step4 = *TutorialGuide::definitionsOf("1104_3369");
    EXPECT_EQ(std::ranges::count_if(step4, &TutorialGuideLayerDefinition::isMistake), 1);
    EXPECT_EQ(step4.back().asset->name, "FUE_guide_S4_G1_M");
}

// The first grid with traps explains a square put between its 1 and its 2; line logic tells that its column decides.
TEST_F(LessonGuideTablesTest, AMistakeCaseNamesTheLineThatTellsWhy) {
    const auto solution = solutionOf("1105_3376");
    ASSERT_TRUE(solution);
    const GridClues clues(*solution);
    MistakeCase listed("mistake", "V", {TutorialData::cell(2, 1)});
    EXPECT_TRUE(listed.isContextual());
    EXPECT_EQ(listed.test(2, 1, *solution, clues)->direction, "V");
    EXPECT_FALSE(listed.test(1, 1, *solution, clues));

    MistakeCase decided("mistake", "", {TutorialData::cell(2, 1)});
    EXPECT_EQ(decided.test(2, 1, *solution, clues)->direction, Mistake::VERTICAL);

    MistakeCase anywhere("mistake", "A");
    EXPECT_FALSE(anywhere.isContextual());
    EXPECT_EQ(anywhere.test(0, 3, *solution, clues)->direction, "A");
    EXPECT_EQ(anywhere.gridSize(), 4);
    // The first grid with traps is 4×4, which the cases that list cells were not made for.
    EXPECT_THAT(takeProblems(), testing::Each(testing::HasSubstr("not allowed on grids larger than 5x5")));
}

// The cells that the grid scripts and the swipe lesson play, against the campaign's grids.
TEST_F(LessonGuideTablesTest, TheScriptedCellsAreWhatTheGridsHold) {
    const auto crossing = solutionOf("1082_3626");
    ASSERT_TRUE(crossing);
    for (const int x : {0, 2, 4}) {
        for (int y = 0; y < 5; ++y) {
            EXPECT_FALSE(crossing->isPlain(x, y)) << x << ", " << y;
        }
    }
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 0}, {3, 0}, {1, 2}, {3, 2}, {1, 4}, {3, 4}}) {
        EXPECT_FALSE(crossing->isPlain(x, y)) << x << ", " << y;
    }
    const auto traps = solutionOf("1105_3376");
    ASSERT_TRUE(traps);
    EXPECT_FALSE(traps->isPlain(2, 1));
    EXPECT_EQ(GridClues(*traps).ofLine(2, VERTICAL), (LineClues{1, 2}));
    const auto swipe = solutionOf("1102_3571");
    ASSERT_TRUE(swipe);
    for (const Point& cell : TutorialData::rows(1, 2)) {
        EXPECT_TRUE(swipe->isPlain(int(cell.x), int(cell.y)));
    }
    EXPECT_TRUE(solutionOf("1101_3561")->isPlain(0, 0));
    const auto ring = solutionOf("1103_3329");
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}) {
        EXPECT_TRUE(ring->isPlain(x, y)) << x << ", " << y;
    }
    EXPECT_FALSE(ring->isPlain(1, 1));
}

TEST(LessonCellListsTest, ListsRunInTheirOrder) {
    const Cells row = TutorialData::row(0, 0, 9);
    ASSERT_EQ(row.size(), 10u);
    EXPECT_EQ(row.front(), (Point{0, 0}));
    EXPECT_EQ(row.back(), (Point{9, 0}));
    const Cells band = TutorialData::column(0, -3);
    ASSERT_EQ(band.size(), 8u);
    EXPECT_EQ(band[0], (Point{0, -3}));
    EXPECT_EQ(band[3], (Point{0, 0}));
    EXPECT_EQ(band[7], (Point{0, 4}));
    const Cells twoColumns = TutorialData::columns(1, 2, 0, 2);
    EXPECT_EQ(twoColumns[2], (Point{1, 2}));
    EXPECT_EQ(twoColumns[3], (Point{2, 0}));
}

}
}
