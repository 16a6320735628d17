#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "drive/GridLook.h"
#include "drive/Monkey.h"
#include "drive/Player.h"
#include "drive/Protocol.h"
#include "features/phone/SmartGameModel.h"
#include "features/tutorial/TutorialController.h"
#include "support/PhoneScenario.h"

namespace quarrow {
namespace {

constexpr int MOST_GRIDS_A_LEVEL = 10;
constexpr double AFTER_TAP_MS = 2500;
constexpr double AFTER_GRID_MS = 4000;
constexpr double LESSON_AFTER_CLOUDS_MS = 1000;
constexpr int LEVELS_PAST_FIRST_USE = 22;

bool onSelector() {
    return Look::take().screens == std::vector<std::string>{"SmartSelectorScreen"};
}

/// The player of the phone layout: taps levels by their numbers and solves their grids.
class PhoneFlowTest : public PhoneScenario, public testing::WithParamInterface<int> {
protected:
    PhoneFlowTest() : PhoneScenario(GetParam()) {}

    /// Plays every grid of the level and waits for the selector again.
    void playLevel(int number) {
        tapText(std::to_string(number));
        for (int grid = 0; grid < MOST_GRIDS_A_LEVEL && !onSelector(); ++grid) {
            ASSERT_TRUE(game().advanceUntil([] { return shown<SmartGridScreen>() || onSelector(); }));
            if (onSelector()) {
                break;
            }
            // The grid's lesson comes in once the clouds of its entrance have cleared.
            game().advance(LESSON_AFTER_CLOUDS_MS);
            followBoosterLesson();
            solveGrid(game());
            game().advance(AFTER_GRID_MS);
        }
        ASSERT_TRUE(game().advanceUntil(onSelector)) << "level " << number << " did not end";
        game().advance(AFTER_TAP_MS);
    }

    /// A booster unlocked on an earlier level is taught on the next grid, through the booster bar.
    void followBoosterLesson() {
        const TutorialController& engine = TutorialController::instance();
        if (!engine.active() || !engine.context() || !engine.context()->ends_with("_smart")) {
            return;
        }
        const auto screen = shown<SmartGridScreen>();
        SmartBoostersView& bar = *screen->boostersView();
        game().tap(bar.boostersButton()->globalBounds().center());
        game().advance(AFTER_TAP_MS);
        const Ref<SmartGridBooster> slot = bar.getBoosterViewById(engine.currentGridTutoBoosterId());
        ASSERT_TRUE(slot);
        game().tap(slot->hitZone()->globalBounds().center());
        game().advance(AFTER_TAP_MS);
        EXPECT_FALSE(engine.active()) << *engine.context();
    }

    static std::vector<std::string> texts() {
        std::vector<std::string> found;
        for (const Look::Element& text : Look::take().texts) {
            found.push_back(text.text);
        }
        return found;
    }
};

TEST_P(PhoneFlowTest, FinishesTheFirstEpisodeAndFindsItSaved) {
    launchToSelector();
    EXPECT_THAT(texts(), testing::Contains("1. GREECE\u00A0#1"));
    EXPECT_THAT(texts(), testing::Contains("0/45"));
    for (int level = 1; level <= LEVELS_A_PAGE; ++level) {
        playLevel(level);
        ASSERT_FALSE(HasFatalFailure());
        if (level < LEVELS_A_PAGE) {
            // Every grid solved without a mistake keeps the three stars.
            EXPECT_THAT(texts(), testing::Contains(std::to_string(3 * level) + "/45"));
            EXPECT_EQ(progress()->getMapLevel(SmartGameModel::PHONE_MAP_ID), level);
        }
    }
    // The episode is announced as complete, with all its stars, then as solved, and the next one opens, on the next
    // world.
    for (const char* title : {"EPISODE COMPLETED!", "EPISODE SOLVED!"}) {
        EXPECT_THAT(Look::take().popups, testing::ElementsAre("ClassicMapCompletedMessageBox"));
        EXPECT_THAT(texts(), testing::Contains(title));
        game().key({Key::Back});
        game().advance(AFTER_GRID_MS);
    }
    EXPECT_THAT(texts(), testing::Contains("2. SCANDINAVIA\u00A0#1"));
    EXPECT_THAT(texts(), testing::Contains("16"));

    game().reboot();
    launchToSelector();
    EXPECT_EQ(progress()->getMapLevel(SmartGameModel::PHONE_MAP_ID), LEVELS_A_PAGE);
    EXPECT_EQ(progress()->smartProgressCache()->starProgress().getElemCount(0, LEVELS_A_PAGE - 1), 3);
    EXPECT_THAT(texts(), testing::Contains("2. SCANDINAVIA\u00A0#1"));
}

// The driven player used to stop at the phone's selector, which it did not know. At level 21 the first use ends and
// the gems lesson comes, and the lives lesson after it, while the gift's popup still shows.
TEST_P(PhoneFlowTest, APatientPlayerWinsLevelsAndRandomInputBreaksNothing) {
    game().launch();
    Player player(game());
    EXPECT_EQ(player.play(LEVELS_PAST_FIRST_USE), LEVELS_PAST_FIRST_USE);
    EXPECT_EQ(progress()->getMapLevel(SmartGameModel::PHONE_MAP_ID), LEVELS_A_PAGE);
    EXPECT_THAT(player.seen(), testing::IsSupersetOf({"SmartSelectorScreen", "SmartGridScreen"}));
    EXPECT_THAT(player.lessons(), testing::IsSupersetOf({"freepp", "freepprow_smart", "smart_ool"}));
    // The gems lesson's gift is no purchase, as on the tablet.
    EXPECT_EQ(TamselDataStore::instance().ipadPpBought(), 0);
    // The fixture fails the test on any error or warning that the inputs cause.
    for (const unsigned seed : {1U, 2U}) {
        monkey(game(), 200, seed);
    }
}

TEST_P(PhoneFlowTest, ThePlayerSentToAMapSaysThatThePhoneHasNone) {
    game().launch();
    Player player(game());
    EXPECT_THROW(player.reach(Player::Place::Map), DriveError);
    EXPECT_EQ(player.play(1), 1) << "the player goes on from there";
}

// The driver's step counted the tablet's steps as won on the phone too, which left the phone's player at level 1 in
// a state that no phone player is in.
TEST_P(PhoneFlowTest, TheDriversStepSaysThatItIsTheTablets) {
    launchToSelector();
    const Json step = Json::parse(answer(game(), "step 20"));
    EXPECT_EQ(step["ok"], false);
    EXPECT_THAT(step.value("error", ""), testing::HasSubstr("tablet"));
    const Ref<BoMap> first = StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID).front();
    EXPECT_FALSE(progress()->map().hasProgress(first));
}

// The phone's grid stays on show, still taking touches, a moment after it is solved.
TEST_P(PhoneFlowTest, ThePlayerSentToAGridRightAfterSolvingOneGoesOnToTheNextGrid) {
    openGrid(3);
    Player player(game());
    player.reach(Player::Place::Grid);
    solveGrid(game());
    ASSERT_TRUE(GridLook::take().value().unsolved().empty());

    player.reach(Player::Place::Grid);
    EXPECT_FALSE(GridLook::take().value().unsolved().empty());
}

INSTANTIATE_TEST_SUITE_P(BothHeights, PhoneFlowTest, testing::Values(960, 1136));

/// A phone player who has come to level 25 by playing, on a run whose second grid there outlasts a wrong square.
class PhoneDriverSolveTest : public PhoneScenario {
protected:
    static constexpr std::int64_t SEED_WHOSE_TRAP_LEAVES_HEALTH = 3;

    PhoneDriverSolveTest() {
        DriverOptions options = phoneOptions();
        options.seed = SEED_WHOSE_TRAP_LEAVES_HEALTH;
        useOptions(options);
    }

    static std::string lesson() { return TutorialController::instance().context().value_or(""); }
    bool solve() { return Json::parse(answer(game(), "solve")).value("ok", false); }
};

// The driver's solve tapped the squares under the lessons that hold a grid's touches: level 25's first grid, under the
// column solver's lesson, did not take them, nor did a grid after its first wrong square, under the trap's lesson,
// whose label asks for a tap anywhere.
TEST_F(PhoneDriverSolveTest, ItFollowsTheLessonsOverTheGrid) {
    game().launch();
    Player player(game());
    ASSERT_EQ(player.play(24), 24);
    player.reach(Player::Place::Grid);
    ASSERT_EQ(lesson(), "booster_77_smart");
    EXPECT_TRUE(solve());
    EXPECT_TRUE(GridLook::take().value().unsolved().empty());

    player.reach(Player::Place::Grid);
    const GridLook look = GridLook::take().value();
    game().tap(look.centers.at(look.traps().front()));
    game().advance(SETTLE_MS);
    ASSERT_EQ(lesson(), "trap");
    EXPECT_TRUE(solve());
    EXPECT_TRUE(GridLook::take().value().unsolved().empty());
}

}
}
