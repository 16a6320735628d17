/*
 * Tests the campaign at three stages: the checks on the built game data, the givens that make a
 * picture solvable, and the text sources with their map layouts. The check tests share one
 * pattern: they load the data from the built package, break chosen records and expect exactly the
 * matching findings. They therefore need the package to be built, and its data to be free of
 * findings beforehand.
 */
#include "domain/puzzle/Grid.h"
#include "pack/base/Bytes.h"
#include "pack/campaign/CampaignChecks.h"
#include "pack/campaign/Pictures.h"
#include "pack/campaign/description/MapLayout.h"
#include "support/RuntimeTest.h"

#include <nlohmann/json.hpp>

namespace quarrow::pack {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Parsed anew on every call, so a test can damage its copy without touching another's.
Json shippedData() {
    return Json::parse(pack::readFile(builtPackageDir() / "classicSyncData/en.json"));
}

// Returns a reference into the list, so that assigning to it changes the file. The id must be
// present, as the search result is dereferenced directly.
Json& recordOf(Json& list, int id) {
    return *std::find_if(list.begin(), list.end(), [&](const Json& record) { return record["id"] == id; });
}

void expectFindings(const Json& file, CheckDepth depth, std::initializer_list<const char*> rules) {
    const std::vector<std::string> broken = checkGameData(file.dump(), depth);
    for (const char* rule : rules) {
        EXPECT_THAT(broken, Contains(HasSubstr(rule)));
    }
    // Contains lets one finding match several rules; the count makes the list exact, so an
    // unexpected finding fails the test too.
    EXPECT_EQ(broken.size(), rules.size()) << testing::PrintToString(broken);
}

// Nine edits give ten findings, so at least one edit breaks more than one rule. When adding an
// edit, list everything it sets off.
TEST(CampaignChecks, FindBrokenMapsAndSteps) {
    Json file = shippedData();
    file["maps"]["203"].erase("start_date");
    file["maps"]["204"]["pack"] = "moon_map_99";
    file["maps"]["205"]["positions"]["tiles"].erase(4);
    std::swap(file["maps"]["206"]["positions"]["curves"][0], file["maps"]["206"]["positions"]["curves"][1]);
    file["maps"]["324"]["order"] = 25;
    file["maps"]["112"]["saga_id"] = 99;
    file["steps"]["20701"]["params"]["star3_time"] = 9999;
    file["steps"]["20706"]["params"]["item_id"] = 2071;
    file["steps"]["20801"]["grids"][0]["distrib_model_id"] = 99;
    expectFindings(file, CheckDepth::WithoutGrids,
                   {"map 203 needs both dates", "map 204: \"moon_map_99\"", "map 205 needs one tile",
                    "map 206: the first path of pin 1", "quest 3 does not have 24 maps", "MOBILE quest",
                    "every world needs a map", "step 20701: the star times", "step 20706 needs a treasure",
                    "has no distrib model"});
}

TEST(CampaignChecks, FindBrokenLessonsAndGoods) {
    Json file = shippedData();
    file["steps"]["1103"]["grids"].erase(0);
    file["steps"]["1082"]["grids"][0]["time_limit"] = 999;
    recordOf(file["grids"], 3563)["grid_data"]["grid"][14] = 0;
    recordOf(file["grids"], 3329)["grid_data"]["grid"][12] = 1;
    // Both steps have to change to produce the single finding that booster 76 meets no grid.
    for (const char* step : {"20304", "20305"}) {
        for (Json& grid : file["steps"][step]["grids"]) {
            grid["time_limit"] = 999;
        }
    }
    recordOf(file["premium_packs"], 18)["rewards"][1]["params"]["id"] = 76;
    recordOf(file["items"]["CONTINUE_ITEM"], 59)["category"] = 1;
    expectFindings(file, CheckDepth::WithoutGrids,
                   {"step 1103 must play", "grid 3626 must be drawn, untimed", "grid 3563 must be solved by the clues",
                    "grid 3329 must show", "booster 76 meets no grid", "pack 18 sells 76", "continue 59"});
}

TEST(CampaignChecks, FindUnsolvableGrids) {
    Json file = shippedData();
    recordOf(file["grids"], 3574)["grid_data"]["grid"] = {1, 0, 0, 0, 0, 0, 1};
    recordOf(file["grids"], 10000)["difficulty"] = 400;
    recordOf(file["grids"], 10020).erase("ref_time");
    // The repeated text stands for two findings on grid 10000. Contains would be content with one
    // of them, but the count of four asks for both.
    expectFindings(file, CheckDepth::Full,
                   {"grid 3574 is not solved", "grid 10000 yields no", "grid 10000 yields no", "bonus grid 10020"});
}

TEST(CampaignPictures, GivensMakeAPictureSolvableWithoutChangingIt) {
    // Every row and column of the diagonal has the clue 1, which six different pictures satisfy,
    // so the clues alone decide none of the 9 cells.
    const ReferenceGrid diagonal = gridOf({{}, {"X..", ".X.", "..X"}});
    ASSERT_EQ(undecidedCells(diagonal), 9);
    const ReferenceGrid puzzle = withGivens(diagonal);
    EXPECT_EQ(undecidedCells(puzzle), 0);
    // Seven of the nine cells are left without a given, so two givens are enough.
    EXPECT_EQ(puzzle.countBlocsOfPrefilledType(0), 7);
    // The projection applies to the puzzle's states alone and reduces them to basic states before
    // they are compared with the plain picture.
    EXPECT_TRUE(std::ranges::equal(puzzle.states(), diagonal.states(), {}, Grid::basicStateFromState));
    // Each edge row and column of the diagonal holds a filled cell, so cropping removes the added
    // frame and nothing of the picture.
    EXPECT_EQ(framed(puzzle, 10).cropEmpties(), puzzle);
}

TEST(CampaignSources, TilesStandClearOfThePathAndOfEachOther) {
    for (const MapPlan& map : Campaign(QUARROW_CONTENT_DIR).maps) {
        MapLayout layout(map);
        while (!layout.tiles.empty()) {
            const Point centre = layout.tiles.back().centre();
            // The tile is taken out before measuring, so that it is not measured against itself.
            // Each pair of tiles is still compared once, when the later one is removed.
            layout.tiles.pop_back();
            EXPECT_GE(layout.clearance(centre), MapLayout::TILE_SIDE / 2) << map.title;
        }
    }
}

TEST(CampaignSources, AFaultIsReportedWithItsFileAndLine) {
    const TemporaryFolder content;
    std::filesystem::copy(QUARROW_CONTENT_DIR "/campaign", content.path() / "campaign");
    for (const auto& [text, message] : {std::pair{"quest 7\nmap x a b", "phone.txt:2: \"x\" is not a whole number"},
                                        {"map 1 a b\n\n  route a1 z9", "phone.txt:3: \"z9\" is not a square"},
                                        {"map 1 a b\n  rhythm waltz", "phone.txt:2: \"waltz\" is not known"},
                                        {"# Nothing\nmap 1 a b", "phone.txt:2: a map needs a rhythm"}}) {
        pack::writeFile(content.path() / "campaign/phone.txt", text);
        EXPECT_THAT([&] { Campaign(content.path()); }, testing::ThrowsMessage<SourceError>(HasSubstr(message)));
    }
}

}
}
