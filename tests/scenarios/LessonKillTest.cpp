#include "drive/Player.h"
#include "features/tutorial/TutorialController.h"
#include "support/Scenario.h"

namespace quarrow::inline tests {
namespace {

/// Where a lesson runs, by the name under which it logs and the index of its step.
struct LessonPoint {
    std::string lesson;
    int step = 0;
};

/// A new player, driven by touches alone, whose game is killed in the middle of one lesson after another: each time
/// the game comes back on the same data folder and the player goes on to the next lesson.
class LessonKillTest : public Scenario {
protected:
    static bool at(const LessonPoint& point) {
        const TutorialController& engine = TutorialController::instance();
        return engine.active() && engine.context() == point.lesson && engine.currentStepIndex() == point.step;
    }
};

TEST_F(LessonKillTest, APlayerKilledInTheMiddleOfALessonGoesOn) {
    // A grid of the tutorial map past its first step is left out: killed there, a player keeps no life, and none comes
    // back before the gems lesson, which that player has not reached yet.
    const std::vector<LessonPoint> points{{"1101_3563", 0}, {"map", 1}, {"freepp", 0}, {"freepprow", 1}};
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

}
}
