/*
 * Covers a single grid in play: health and shields, continues, hidden pick-ups, the choice of
 * replacement pictures and the record written when a grid ends. Chance is taken out by swapping
 * the random source for one that repeats a fixed draw, or by forcing a test group. The tests drive
 * the session through setDps(), events and startGrid(), then read the outcome from events, from
 * the grid or from the pending batch.
 */
#include "domain/gamedata/BaseItemInfo.h"
#include "domain/persistence/CanvasUserInfo.h"
#include "domain/persistence/WsSerializer.h"
#include "domain/session/SessionModelDefs.h"
#include "domain/tutorial/TutorialGate.h"
#include "lumo/context/TamselRandTest.h"
#include "platform/core/RandomSource.h"
#include "support/DomainTest.h"

#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

using testing::ElementsAre;

// Returns the same draw every time. The seed passed to the base class plays no part, because
// next() is overridden.
struct FixedDraws : RandomSource {
    explicit FixedDraws(double draw) : RandomSource(0), value(draw) {}
    double next() override { return value; }
    double value;
};

class SessionModelTest : public DomainTest {
protected:
    // Replaces the random source for everything that follows, including later startGrid() calls,
    // until another value is set.
    static void drawAlways(double value) { Runtime::emplace<RandomSource, FixedDraws>(value); }

    // The values waiting to be sent, as the end of a grid leaves them.
    const Json& batch() const { return gameModel->globalSerializer().as<WsSerializer>()->pendingCachesSerialization(); }

    static Ref<BoContinue> continueOf(int category) {
        return make<BoContinue>(Json{{"id", 1}, {"category", category}});
    }
};

TEST_F(SessionModelTest, ShieldsAbsorbBlowsAndHealthStaysWithinBounds) {
    startDomain();
    startGrid(30, 0);
    std::vector<int> changes;
    int absorbed = 0;
    int alreadyFull = 0;
    dispatcher->on(GameEvent::DPS_EVENT, owner(), [&](int change) { changes.push_back(change); });
    dispatcher->on(GameEvent::SHIELD_DPS_EVENT, owner(), [&] { ++absorbed; });
    dispatcher->on(GameEvent::MAX_DPS_EVENT, owner(), [&] { ++alreadyFull; });

    session->setShield(2);
    // Health starts at its maximum of 50. The shields swallow the first two blows, then 30 is a
    // change of -20. The first 80 is capped at 50, a change of +20, and the second finds health
    // already full. 20 gives -30, and -30 is capped at 0, a change of -20.
    for (const int health : {30, 30, 30, 80, 80, 20, -30}) {
        session->setDps(health);
    }
    EXPECT_THAT(changes, ElementsAre(-20, 20, -30, -20));
    EXPECT_EQ(absorbed, 2);
    EXPECT_EQ(alreadyFull, 1);
}

TEST_F(SessionModelTest, AFirstMistakeKillsAtMostTwiceARun) {
    startDomain();
    std::vector<int> left;
    // Each round opens a grid afresh and strikes straight down to 0. The draw 0.7 kills once and
    // then spares the player with 6 health; 0.9 does the same and leaves 5. The two deaths are
    // thus spread over different draws, and the count must carry over from grid to grid.
    for (const double draw : {0.5, 0.7, 0.7, 0.9, 0.9}) {
        startGrid(30, 0);
        drawAlways(draw);
        session->setDps(0);
        left.push_back(session->dps());
    }
    EXPECT_THAT(left, ElementsAre(7, 0, 6, 0, 5));
}

TEST_F(SessionModelTest, ContinuesGiveTimeOrHealth) {
    startDomain();
    winSteps(4);
    startGrid(30, 4);
    EXPECT_EQ(tuning->timeLimit(), 99);
    session->setDps(10);
    session->close();

    dispatcher->dispatch(GameEvent::CONTINUE_EVENT, continueOf(BoContinue::CATEGORY_OUT_OF_TIME));
    advance(1000);
    // The limit of 99 grows by 30 seconds and one has passed: 99 + 30 - 1 = 128. Health stays at
    // 10, as this kind of continue gives only time.
    EXPECT_EQ(session->gameplayTimeController()->timeRemainingBeforeTimeUp(), 128);
    EXPECT_EQ(session->dps(), 10);
    dispatcher->dispatch(GameEvent::CONTINUE_EVENT, continueOf(BoContinue::CATEGORY_OUT_OF_DP));
    // The other kind brings health back to its full 50.
    EXPECT_EQ(session->dps(), 50);
}

TEST_F(SessionModelTest, PickUpsLieUnderFilledCellsOneToACell) {
    Json file = smallGameData();
    file["steps"]["3001"]["grids"][0]["distrib_model_id"] = 16;
    loadGameData(file);
    startDomain();
    startGrid(30, 0);
    const DataSession& grid = *session->current();
    int health = 0;
    int seconds = 0;
    for (int cell = 0; cell < 25; ++cell) {
        const int dp = grid.getBonusDpValue(cell % 5, cell / 5);
        const int time = grid.getBonusTimeValue(cell % 5, cell / 5);
        // The left side counts the pick-ups on the cell and the right side is 1 for a filled cell,
        // 0 for an empty one. One comparison therefore rules out both a pick-up on an empty cell
        // and two on the same cell.
        EXPECT_LE((dp > 0) + (time > 0), grid.refGrid().isPlain(cell % 5, cell / 5));
        EXPECT_TRUE(dp == 0 || dp >= 5);
        health += dp > 0;
        seconds += time > 0;
    }
    // Without these two checks a grid with no pick-ups at all would pass the loop.
    EXPECT_GT(health, 0);
    EXPECT_GT(seconds, 0);
    EXPECT_EQ(health, grid.getNbBonusDP());
    EXPECT_EQ(seconds, grid.getNbBonusTime());
}

TEST_F(SessionModelTest, AGridWithoutADistributionModelHasNoPickUps) {
    Json file = smallGameData();
    file["steps"]["3001"]["grids"][0]["distrib_model_id"] = 999;
    loadGameData(file);
    // Discards what loading the altered game data may have reported, so that it is not held
    // against the rest of the test.
    takeProblems();
    startDomain();
    startGrid(30, 0);
    EXPECT_EQ(session->current()->getNbBonusDP() + session->current()->getNbBonusTime(), 0);
    EXPECT_THROW(startGrid(30, 0, 1), std::exception);
}

// Before a purchase the preliminary grid is random. After one, picture 4 is used, and it is not
// offered again on the next start. The draw is fixed at 0.1 throughout, so the differences come
// from the purchase, the used picture and the forced test group.
TEST_F(SessionModelTest, OnlyPayersGetPicturesForPreliminaryGridsAndEachOnce) {
    startDomain();
    drawAlways(0.1);
    startGrid(30, 1);
    EXPECT_EQ(session->current()->gridType(), SessionModelDefs::GRID_PRELIMINARY_RANDOM);

    session->userInfo()->ppBoughtFb = 10;
    startGrid(30, 1);
    EXPECT_EQ(session->current()->boGrid()->id(), 4);
    // Accepts the straight substitute or a type numbered above it.
    EXPECT_GE(session->current()->gridType(), SessionModelDefs::GRID_PRELIMINARY_SUBSTITUTED_STRAIGHT);
    // The picture in the static data is shared, so using it for a grid must not leave it inverted
    // there.
    EXPECT_FALSE(StaticData::instance().grids().getGridById(4)->refGrid()->isInverse());
    startGrid(30, 1);
    EXPECT_FALSE(session->current()->hasSubstituteGrid());

    TamselRandTest::instance().force(TamselRandTest::RANDOM_PIXEL_ART, "e");
    // In the forced group the second grid of the step still gets no substitute, while the first
    // one does, with the next picture.
    startGrid(30, 1, 1);
    EXPECT_FALSE(session->current()->hasSubstituteGrid());
    startGrid(30, 1);
    EXPECT_EQ(session->current()->boGrid()->id(), 5);
}

TEST_F(SessionModelTest, DescribesTheGridInPlayAndHowItEnded) {
    startDomain();
    winSteps(1);
    startGrid(30, 1);
    EXPECT_FALSE(TutorialGate::instance().gridBanner());
    startGrid(30, 1, 1);
    EXPECT_TRUE(TutorialGate::instance().gridBanner());
    EXPECT_EQ(session->getSubtitleOfMap(-1, -1, 1), "- Level\u00A0#\u00A02 - Grid\u00A02 of\u00A02\u00A0-");
    EXPECT_EQ(session->currentGridInfoStruct(), (PurchaseContext{.season_index = 1,
                                                                 .saga_id = 11,
                                                                 .map_id = 30,
                                                                 .map_index = 1,
                                                                 .step_id = 3002,
                                                                 .step_index = 1,
                                                                 .is_max_reached = 1,
                                                                 .grid_id = SMALL_PICTURE_ID,
                                                                 .grid_index = 1,
                                                                 .grid_type = 1}));
    advance(45'000);
    solveGrid();
    scope->addScore(450);
    session->saveEndOfGrid(5, true);
    // The batch is read after saveEndOfGrid(), which fills it. A score of 450 earns two stars.
    EXPECT_EQ(batch()["state"], Json::array({"end_grid"}));
    EXPECT_EQ(batch()["stars_won"], 2);
    EXPECT_EQ(batch()["is_first_win"], true);
    EXPECT_EQ(batch()["first_try"], true);

    winSteps(20);
    // The 15 steps of the first map plus index 2 make 17, shown as level 18.
    EXPECT_EQ(session->getSubtitleOfMap(31, 2), "- Level\u00A0#\u00A018 - Main quest Season\u00A01 -");
}

TEST_F(SessionModelTest, ABonusGridEndsWithoutAMapStep) {
    startDomain();
    scope->switchToBonusContext(bonusBox(3));
    // Opening a grid of a bonus box replaces the map step: the saved step id is 0, and the box's
    // own id takes the place of the map id.
    scope->init(0, 0, 0, false);
    takeProblems();
    session->saveEndOfGrid(4, false, LoseType::Quit);
    EXPECT_EQ(batch()["step_id"], 0);
    EXPECT_EQ(session->currentStepStruct().map_id, 30100);
    EXPECT_TRUE(session->isHardQuest());
    // No score was added before the player quit, and -1 marks that.
    EXPECT_EQ(scope->currentScore(), -1);
}

}

}
