/*
 * Tweens a small quad's position, rotation, scale, tint and glow and reads the display properties
 * back after a given time. The last test instead shows that the main clock advances with the scene
 * and waits while it is stopped.
 */
#include "platform/display/Filters.h"
#include "platform/tween/Tweens.h"
#include "support/DisplayTest.h"

namespace quarrow {
namespace {

class DisplayTweenTest : public DisplayTest {
protected:
    Ref<Quad> quad = make<Quad>(10, 10);
};

TEST_F(DisplayTweenTest, MovesAlongCurvesTurnsAndScales) {
    tween(quad)
        .curveTo({50, 100}, {100, 100})
        .to(prop::rotation, Angle::fromDegrees(-90))
        .from(prop::scale, 3)
        .over(1)
        .ease(Ease::Linear);
    tween(quad).to(prop::scaleY, 5);
    advanceFrames(30);
    // Halfway, the curve with control point (50, 100) gives x = 0.5 * 50 + 0.25 * 100 = 50 and y =
    // 0.5 * 100 + 0.25 * 100 = 75. The scale is midway from 3 to 1, while the second tween has
    // taken over `scaleY`.
    EXPECT_NEAR(quad->x(), 50, 1e-6);
    EXPECT_NEAR(quad->y(), 75, 1e-6);
    EXPECT_NEAR(quad->rotation().degrees(), -45, 1e-6);
    EXPECT_NEAR(quad->scaleX(), 2, 1e-6);
    EXPECT_EQ(quad->scaleY(), 5);
}

TEST_F(DisplayTweenTest, TintAndGlowComeAndGoWithoutATrace) {
    make<Timeline>()
        ->append(tween(quad).tint(0xFF0000, 0.5).glow({.color = 0x00FF00, .blur = 22}).over(1))
        .wait(1)
        .append(tween(quad).removeTint().removeGlow().over(1));
    advance(1500);
    EXPECT_EQ(quad->colorTransform(), ColorTransform::tint(0xFF0000, 0.5));
    const auto glow = quad->filter().as<GlowFilter>();
    EXPECT_EQ(std::tuple(glow->color, glow->alpha, glow->blurY, glow->strength), std::tuple(0x00FF00U, 1, 22, 2));
    advance(1600);
    EXPECT_TRUE(quad->colorTransform().isIdentity());
    EXPECT_TRUE(quad->filters().empty());
}

TEST_F(DisplayTweenTest, TheMainClockStandsStillWhileTheSceneIsStopped) {
    AnimationClock::main().tween(quad).to(prop::x, 10).over(0.1);
    scene().stop();
    advance(500);
    EXPECT_EQ(quad->x(), 0);
    scene().start();
    advance(200);
    EXPECT_EQ(quad->x(), 10);
}

}
}
