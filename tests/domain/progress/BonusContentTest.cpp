/*
 * Checks the pages of a bonus box: the stars they ask for, how their spots and grids are drawn,
 * and how they come back after a restart or a reload of the game data. A box has one page until
 * visitBonusPage() starts the bonus context or progress calls for more. Grids come from a seeded
 * random generator, so a page is the same again only if the draws keep their order.
 */
#include "domain/progress/BonusBoxListSession.h"
#include "domain/progress/bonus/BonusContentContext.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/utils/Shuffle.h"
#include "support/DomainTest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

using testing::ElementsAre;

class BonusContentTest : public DomainTest {
protected:
    static void visitBonusPage() { StaticData::instance().bonusContentContext()->init(); }

    static std::string describe(const BonusPageModel& page) {
        std::string text = page.background();
        for (const auto& spot : page.spots()) {
            for (const auto& grid : spot->grids()) {
                text += fmt::format(" {}/{}", grid->id(), grid->timeLimit());
            }
        }
        return text;
    }
};

TEST_F(BonusContentTest, RequiredStarsRiseByTheTable) {
    std::vector<int> stars;
    for (int page = 0; page <= 10; ++page) {
        stars.push_back(BonusPageModel::pageIdxToRequiredStars(page));
    }
    EXPECT_THAT(stars, ElementsAre(0, 124, 149, 190, 231, 286, 329, 387, 468, 495, 522));
}

TEST_F(BonusContentTest, SpotsGrowAlongAPageAndBackgroundsAlternate) {
    startDomain();
    EXPECT_EQ(bonusBox()->maxPages(), 1);
    visitBonusPage();
    ASSERT_EQ(bonusBox()->maxPages(), 10);
    for (const auto& page : bonusBox()->pages()) {
        const auto previous = BonusBoxState::previousPage(page);
        EXPECT_TRUE(!previous || previous->background() != page->background());
        for (const auto& [spot, grids] : {std::pair{2, 2U}, {7, 3U}, {12, 4U}}) {
            ASSERT_EQ(page->spotAt(spot)->grids().size(), grids);
            EXPECT_EQ(bonusBox(3)->pageAt(page->pageIdx())->spotAt(spot)->grids().size(), grids + 1);
            const auto last = page->spotAt(spot)->grids().back();
            EXPECT_EQ(last->distribId(), 16);
            EXPECT_EQ(last->timeLimit(), last->record()->refTime());
        }
    }
    // Numbers run on across pages: the first page holds 1 to 15, so spot 0 of the second is 16.
    EXPECT_EQ(bonusBox()->pageAt(1)->spotAt(0)->label(), "Bonus Level\u00A0#16");
}

// Saved progress names a spot by its index alone, so the draws and their order may never change.
TEST_F(BonusContentTest, DrawsInTheOrderThatSavesRelyOn) {
    startDomain();
    Random rng(11 * 1024 + 1);
    std::vector<std::string> backgrounds{"egypt_grid", "greece_grid"};
    Shuffle::shuffle(backgrounds, rng);
    EXPECT_EQ(bonusBox()->pageAt(0)->background(), backgrounds.front());

    const std::array<std::array<double, 4>, 2> sizes{{{0.5, 0.5, 0, 0}, {0.35, 0.5, 0.15, 0}}};
    for (int spot = 0; spot < 5; ++spot) {
        for (std::size_t index = 0; index < 2; ++index) {
            // The draw picks an index from 0 to 3, for a width of 5 to 20. The zero weights rule
            // out 15 and 20 for the first grid and 20 for the second.
            const int width = (rng.weightedRandom(sizes[index]) + 1) * 5;
            rng.random(); // The record, of which there is one a size.
            // The short-circuits are part of the sequence: the second grid of spot 2 is timed
            // without a draw, and a width over 10 takes none either. One draw more or less here
            // would shift all that follow.
            const bool timed = (spot == 2 && index == 1) || (width <= 10 && rng.random() < (width == 5 ? 0.2 : 0.05));
            const auto grid = bonusBox()->pageAt(0)->spotAt(spot)->grids()[index];
            EXPECT_EQ(grid->width(), width);
            EXPECT_EQ(grid->hasTimeLimit(), timed);
        }
    }
}

TEST_F(BonusContentTest, LaterPagesCountTheirStarsAndComeBackTheSameAfterARestart) {
    keepSave();
    startDomain();
    int announced = 0;
    dispatcher->on(GameEvent::JUST_COMPLETED_ALL_BONUS_STARS, owner(), [&] { ++announced; });
    presetSpotsWon(*progress, bonusBox(), 33);
    // 33 spots are two full pages of 15 and 3 spots of a third, so two completions are announced.
    // At 3 stars a spot they make the 99 checked below.
    EXPECT_EQ(announced, 2);
    const std::string third = describe(*bonusBox()->pageAt(2));
    progress->syncProgress({});

    quit();
    startDomain();
    // No visitBonusPage() since the restart: the saved progress alone brings the three pages back.
    ASSERT_EQ(bonusBox()->maxPages(), 3);
    EXPECT_EQ(describe(*bonusBox()->pageAt(2)), third);
    EXPECT_EQ(progress->bonusbox().starsOfSaga(SeasonState::mainSaga()), 99);
    EXPECT_EQ(progress->bonusbox().spotsOfSaga(SeasonState::mainSaga()), 33);
    EXPECT_EQ(progress->bonusbox().globalPageIndex(bonusBox()), 2);
}

TEST_F(BonusContentTest, PagesAreStillGeneratedAfterTheGameDataIsReloaded) {
    startDomain();
    const auto first = bonusBox()->pageAt(0);
    for (const int page : {0, 1, 3}) {
        progress->bonusProgressModel()->createProgress(11, 1, page);
    }
    StaticData::instance().invalidate();
    EXPECT_EQ(bonusBox()->maxPages(), 1);
    visitBonusPage();
    // With progress on pages 0, 1 and 3 the visit makes 12 pages, against 10 when there is none.
    EXPECT_EQ(bonusBox()->maxPages(), 12);
    EXPECT_EQ(bonusBox()->pageAt(0), first);
}

TEST_F(BonusContentTest, ABoxOfTheThirdSeasonHasNoPagesAndNeverOpens) {
    Json file = smallGameData();
    file["seasons"]["1"]["order"] = 3;
    file["seasons"]["7"] = {{"id", 7}, {"order", 1}};
    for (int id = 200; id < 204; ++id) {
        Json map = file["maps"]["107"];
        // The copies of map 107 need an id and an order of their own; 200 - 197 = 3, so they take
        // orders 3 to 6.
        map.update({{"id", id}, {"order", id - 197}});
        file["maps"][std::to_string(id)] = map;
    }
    loadGameData(file);
    startDomain();
    winSteps(90);
    visitBonusPage();
    const auto box = bonusBox(11, 2);
    // Makes sure that the 90 steps won reach the box, so the lock checked below cannot come from
    // too few steps.
    ASSERT_EQ(progress->season().globalStepIndexOf(box->saga(), box->season()), 90);
    EXPECT_TRUE(box->pages().empty());
    EXPECT_TRUE(progress->bonusbox().isBonusBoxLocked(box));
}

}

}
