#include "domain/player/HpModel.h"
#include "domain/progress/bonus/BonusBoxModel.h"
#include "domain/progress/bonus/BonusPageModel.h"
#include "domain/session/SessionModel.h"
#include "domain/tuning/TuningController.h"
#include "drive/GridLook.h"
#include "features/play/GameController.h"
#include "support/FirstUse.h"
#include "support/PhoneScenario.h"

namespace quarrow {
namespace {

constexpr double AFTER_TAP_MS = 2500;
constexpr double AFTER_GRID_MS = 4000;
/// The first use of the phone is over from level 21 on.
constexpr int LEVELS_PAST_FIRST_USE = 22;
constexpr double LEFT_ALONE_MS = 100'000;

bool onSelector() {
    return Look::take().screens == std::vector<std::string>{"SmartSelectorScreen"};
}

bool playing() {
    return bean<GameController>("gameController")->isPlaying();
}

/// Where a phone level starts, at how many lives, and what becomes of its grids.
class PhoneLevelStartTest : public PhoneScenario {
protected:
    static HpModel& lives() { return *model()->hpCache(); }

    /// On the selector with the levels before that one won and the first use behind, so that no lesson comes.
    void launchBefore(int level) {
        launchToSelector();
        finishFirstUse();
        for (int won = 0; won < level - 1; ++won) {
            progress()->smartProgressCache()->addStars(3, won / LEVELS_A_PAGE, won % LEVELS_A_PAGE);
        }
        progress()->save();
        bean<SmartGameController>("gameController")->goToPhoneSelector();
        ASSERT_TRUE(game().advanceUntil([] { return bool(shown<SmartSelectorScreen>()); }));
        game().advance(SETTLE_MS);
        // A page complete is announced, with all its stars and as solved.
        while (!Look::take().popups.empty()) {
            game().key({Key::Back});
            game().advance(SETTLE_MS);
        }
        ASSERT_THAT(Look::take().popups, testing::IsEmpty());
    }

    static void spendAllLives() {
        while (lives().hp() > 0) {
            lives().startGame();
        }
    }

    /// The grids of the level of that number.
    static int gridsOf(int level) {
        const int index = level - 1;
        return int(model()->bonusBox()->pageAt(index / LEVELS_A_PAGE)->spotAt(index % LEVELS_A_PAGE)->grids().size());
    }

    /// Taps the level of that number, and waits for its grid to be played.
    void startLevel(int level) {
        tapText(std::to_string(level));
        ASSERT_TRUE(game().advanceUntil([] { return bool(shown<SmartGridScreen>()) && playing(); }));
    }

    /// Solves the grid in play, and waits for the next grid or the selector.
    void solveAndGoOn() {
        solveGrid(game());
        game().advance(AFTER_GRID_MS);
        ASSERT_TRUE(game().advanceUntil([] { return (shown<SmartGridScreen>() && playing()) || onSelector(); }));
    }
};

// Once the first use was over, a level started at no life opened its grid all the same, as the refusal read the
// tablet's maps, which a phone player has none of. Where it held, it cut a level off at a later grid, which the
// lives never refuse: one life plays a whole level.
TEST_F(PhoneLevelStartTest, NoLifeRefusesALevelAndOneLifePlaysItsEveryGrid) {
    launchBefore(LEVELS_PAST_FIRST_USE + 1);
    ASSERT_FALSE(HasFatalFailure());
    spendAllLives();
    const int level = LEVELS_PAST_FIRST_USE + 1;
    tapText(std::to_string(level));
    game().advance(AFTER_TAP_MS);
    EXPECT_THAT(Look::take().popups, testing::ElementsAre("ClassicMoreHpMessageBox"));
    const Look look = Look::take();
    EXPECT_EQ(look.screens, std::vector<std::string>{"SmartSelectorScreen"});
    EXPECT_THAT(look.texts, testing::Contains(testing::Field(&Look::Element::text, std::to_string(level))))
        << "the selector stays on show under the popup";
    game().key({Key::Back});
    game().advance(AFTER_TAP_MS);

    lives().winHp(1);
    const int grids = gridsOf(level);
    ASSERT_GE(grids, 2);
    startLevel(level);
    for (int grid = 0; grid < grids && !HasFatalFailure(); ++grid) {
        EXPECT_TRUE(playing()) << "grid " << grid + 1 << " of " << grids;
        solveAndGoOn();
    }
    ASSERT_TRUE(game().advanceUntil(onSelector));
    EXPECT_EQ(progress()->smartProgressCache()->getLevel(1), level - LEVELS_A_PAGE);
    EXPECT_EQ(lives().hp(), 1) << "the level's one life, given back when it is won";
}

// Each grid takes a life and the level's win gave one back, so that a level of two grids won from 5 lives left 4, and
// one of four grids 2, where a step of the tablet, whose grids won before the last give their life back, costs
// nothing once won. From 1 life, which the later grids do not need, the level was free all the same.
TEST_F(PhoneLevelStartTest, ALevelWonCostsNoLifeHoweverManyGridsItHas) {
    const struct {
        int level;
        int grids;
    } levels[]{{16, 2}, {26, 4}};
    for (const auto& [level, grids] : levels) {
        for (const int livesAtStart : {5, 1}) {
            SCOPED_TRACE(testing::Message() << "level " << level << " from " << livesAtStart << " lives");
            useOptions(phoneOptions());
            launchBefore(level);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_EQ(gridsOf(level), grids);
            spendAllLives();
            lives().winHp(livesAtStart);
            startLevel(level);
            for (int grid = 0; grid < grids && !HasFatalFailure(); ++grid) {
                solveAndGoOn();
            }
            ASSERT_TRUE(game().advanceUntil(onSelector));
            EXPECT_EQ(progress()->smartProgressCache()->getLevel(1), level - LEVELS_A_PAGE) << "the level is won";
            EXPECT_EQ(lives().hp(), livesAtStart);
        }
    }
}

// The phone shows no clock, but a timed grid was lost at its limit under a full heart: "TRY AGAIN!", and back to the
// selector. The second grid of level 12, "Against the Clock", and level 17, on the first bonus page, are timed.
TEST_F(PhoneLevelStartTest, NoGridIsLostToAClockThatThePhoneDoesNotShow) {
    const struct {
        int level;
        int grid;
    } cases[]{{12, 1}, {17, 0}};
    for (const auto& [level, grid] : cases) {
        SCOPED_TRACE(level);
        useOptions(phoneOptions());
        launchBefore(level);
        ASSERT_FALSE(HasFatalFailure());
        startLevel(level);
        for (int solved = 0; solved < grid; ++solved) {
            solveAndGoOn();
        }
        const int limit = bean<SessionModel>("sessionModel")->tuningController()->timeLimit();
        ASSERT_GT(limit, 0);
        ASSERT_LT(limit, LEFT_ALONE_MS / 1000);
        const std::vector<int> cells = GridLook::take().value().cells;
        game().advance(LEFT_ALONE_MS);
        EXPECT_TRUE(playing());
        EXPECT_TRUE(shown<SmartGridScreen>());
        EXPECT_EQ(GridLook::take().value().cells, cells);
    }
}

}
}
