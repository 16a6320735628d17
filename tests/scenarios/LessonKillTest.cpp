#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "drive/Player.h"
#include "features/tutorial/TutorialController.h"
#include "support/Lookups.h"
#include "support/PhoneScenario.h"
#include "support/Scenario.h"

namespace quarrow::inline tests {
namespace {

/// Where a lesson runs, by the name under which it logs and the index of its step.
struct LessonPoint {
    std::string lesson;
    int step = 0;
};

bool at(const LessonPoint& point) {
    const TutorialController& engine = TutorialController::instance();
    return engine.active() && engine.context() == point.lesson && engine.currentStepIndex() == point.step;
}

/// A new player, driven by touches alone, whose game is killed in the middle of one lesson after another: each time
/// the game comes back on the same data folder and the player goes on to the next lesson.
using LessonKillTest = Scenario;

TEST_F(LessonKillTest, APlayerKilledInTheMiddleOfALessonGoesOn) {
    // Grids of the tutorial map's second and fifth steps, and of the health-kit lesson: killed there, a player has
    // spent the start's life, and no life comes back with time before the first-use period ends.
    const std::vector<LessonPoint> points{{"1101_3563", 0},  {"map", 1},    {"1102_3571", 0}, {"1105_3376", 0},
                                          {"booster_15", 0}, {"freepp", 0}, {"freepprow", 1}};
    game().launch();
    for (const LessonPoint& point : points) {
        Player player(game());
        player.playUntil(60, [&] { return at(point); });
        ASSERT_TRUE(at(point)) << "never reached " << point.lesson << " at its step " << point.step;
        game().advance(1500);
        game().reboot(5);
        game().launch();
    }
    Player player(game());
    EXPECT_EQ(player.play(3), 3);
}

TEST_F(LessonKillTest, APlayerKilledInATutorialGridComesBackTheNextDayWithTheLifeOfThatGrid) {
    // By then the first-use period no longer waives the cost of a start, and the player has no gems yet.
    constexpr std::int64_t DAY_SECONDS = 24 * 3600;
    game().launch();
    {
        Player player(game());
        player.playUntil(60, [] { return at({"1102_3571", 0}); });
        ASSERT_TRUE(at({"1102_3571", 0}));
        ASSERT_EQ(Look::take().lives, 0);
    }
    game().reboot(DAY_SECONDS);
    game().launch();
    ASSERT_TRUE(game().advanceUntil([] { return Look::take().screens == std::vector<std::string>{"StartScreen"}; }));
    EXPECT_EQ(Look::take().lives, 1);
    Player player(game());
    EXPECT_EQ(player.play(3), 3);
}

/// A lesson that hands out a newly unlocked booster, on one layout, at its step that waits for the booster's tap.
struct BoosterGift {
    LayoutKind layout;
    int booster = 0;
    LessonPoint point;

    friend void PrintTo(const BoosterGift& gift, std::ostream* out) { *out << gift.point.lesson; }
};

class BoosterGiftKillTest : public Scenario, public testing::WithParamInterface<BoosterGift> {
protected:
    BoosterGiftKillTest() : Scenario(GetParam().layout == LayoutKind::Phone ? phoneOptions() : Driver::defaults()) {}

    /// The player's boosters of that id, with those still owed to the lesson.
    static int boosters(int id) {
        const auto gameModel = bean<GameModel>("gameModel");
        return gameModel->boostersInventory()->getBoostersCount(id) +
               gameModel->rewardedBoostersInventory()->getBoostersCount(id);
    }
};

// The lesson gives the booster and takes away the mark that it is still owed: a kill while it waits for the tap, with
// the booster written and the mark not yet, brought the lesson back at the next launch with one booster more.
TEST_P(BoosterGiftKillTest, AKillWhileTheLessonWaitsForTheBoosterGivesItOnce) {
    const BoosterGift& gift = GetParam();
    game().launch();
    Player player(game());
    player.playUntil(60, [&] { return at(gift.point); });
    ASSERT_TRUE(at(gift.point)) << "never reached " << gift.point.lesson << " at its step " << gift.point.step;
    const int handedOut = boosters(gift.booster);
    game().reboot(5);
    game().launch();
    ASSERT_TRUE(game().advanceUntil([] { return !Look::take().screens.empty(); }));
    game().advance(5000);
    EXPECT_EQ(boosters(gift.booster), handedOut);
}

INSTANTIATE_TEST_SUITE_P(Lessons, BoosterGiftKillTest,
                         testing::Values(BoosterGift{LayoutKind::Tablet, 16, {"booster_16", 0}},
                                         BoosterGift{LayoutKind::Tablet, 74, {"booster_74", 0}},
                                         BoosterGift{LayoutKind::Phone, 16, {"booster_16_smart", 1}}),
                         [](const testing::TestParamInfo<BoosterGift>& info) { return info.param.point.lesson; });

}
}
