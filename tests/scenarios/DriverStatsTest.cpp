#include "platform/core/MainLoop.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tweens.h"
#include "support/Scenario.h"

namespace quarrow::inline tests {
namespace {

// The count that the long play compares between the second episode and the end, so it must see each kind, and
// forget what has gone.
class DriverStatsTest : public Scenario {};

TEST_F(DriverStatsTest, CountsLiveDisplayObjectsTweensAndTimersAndForgetsThoseThatEnded) {
    launchToStartScreen();
    const std::size_t before = game().stats().objects;
    {
        const auto sprite = make<Sprite>();
        tween(sprite).to(prop::alpha, 0).over(1);
        const Ref<Timer> timer = MainLoop::instance().after(1000, {sprite, [] {}});
        EXPECT_EQ(game().stats().objects, before + 3);
        killTweensOf(sprite);
        timer->cancel();
    }
    // A cancelled timer leaves the main loop at its next turn.
    game().advance(MainLoop::FRAME_MS);
    EXPECT_EQ(game().stats().objects, before);
}

// The bench times every frame of a play through this, so it must see each frame once, and none while time only
// passes in the background.
class DriverFrameTimesTest : public Scenario {};

TEST_F(DriverFrameTimesTest, TellsOfEachFrameThatRunsInTheForegroundUntilStopped) {
    launchToStartScreen();
    int frames = 0;
    game().timeEachFrame([&frames](const FrameTime& frame) {
        ++frames;
        EXPECT_GE(frame.scriptMs, 0);
    });
    game().advance(1000);
    EXPECT_EQ(frames, 60);
    game().background();
    game().advance(1000);
    EXPECT_EQ(frames, 60);
    game().foreground();
    game().advance(100);
    EXPECT_EQ(frames, 66);
    game().timeEachFrame({});
    game().advance(1000);
    EXPECT_EQ(frames, 66);
}

}
}
