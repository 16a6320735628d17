/*
 * Drives visual effects by the clock or by direct turns, then checks where they stand and what
 * they leave behind. Time passes only when a case advances it, so the order of advances, calls and
 * checks is part of what is tested. Several effects work on an object that was there before them,
 * so their cases also check that its position, filter, brightness or parent ends up right. The
 * screen, the squares on it and the `calls` counter come from the base fixture.
 */
#include "lumo/context/SettingsContext.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/EffectTest.h"
#include "ui/effects/boosters/AnimFreeze.h"
#include "ui/effects/boosters/BumpAndTint.h"
#include "ui/effects/endstep/EndStepStar.h"
#include "ui/effects/heart/HeartGlow.h"
#include "ui/effects/heart/HpAddFx.h"
#include "ui/effects/heart/HpLossFx.h"
#include "ui/effects/helpers/FadeElementsHelper.h"
#include "ui/effects/helpers/FadeSequenceHelper.h"
#include "ui/effects/helpers/ShakeEffectHelper.h"
#include "ui/effects/map/AvatarFade.h"
#include "ui/effects/map/Swirl.h"
#include "ui/effects/pickups/HighlightFx.h"
#include "ui/effects/pickups/IBoardCell.h"
#include "ui/effects/pickups/IdleRegistry.h"
#include "ui/effects/traps/DustFx.h"
#include "ui/effects/traps/TrapOverlay.h"

namespace quarrow::inline tests {
namespace {

using testing::ElementsAre;

class EffectMotionTest : public EffectTest {
protected:
    // Returns the number of frames until the effect takes itself off the screen. The cap of 1000
    // makes an effect that never leaves fail its comparison instead of hanging the run.
    int framesUntilGone(const Ref<DisplayObject>& effect) {
        screen->addChild(effect);
        int frames = 0;
        for (; effect->parent() && frames < 1000; ++frames) {
            advanceFrames(1);
        }
        return frames;
    }
};

TEST_F(EffectMotionTest, FrameCountedEffectsLeaveOnTheirLastFrame) {
    EXPECT_EQ(framesUntilGone(make<HighlightFx>(1, 0)), 46);
    EXPECT_EQ(framesUntilGone(make<HighlightFx>()), 76);
    EXPECT_EQ(framesUntilGone(make<HighlightFx>(1, 2)), 79);
    EXPECT_EQ(framesUntilGone(make<DustFx>()), 39);
    EXPECT_EQ(framesUntilGone(make<TrapOverlay>()), 51);
}

TEST_F(EffectMotionTest, AShakeGoesAboutThePlaceItWasMadeAt) {
    const auto target = square({10, 20});
    const auto shake = make<DisplayObjectShakeEffectHelper>(target, Point{1, 0}, 2, 2, counter(), false);
    // Moved after the helper was made but before the shake starts: the swing must still go about
    // 10, the place at construction, and not about 15.
    target->setX(15);
    shake->trigger();
    std::vector<double> places;
    for (int frame = 0; frame < 7; ++frame) {
        advanceFrames(1);
        places.push_back(target->x());
    }
    // The offset of 1 is held for two frames on each side (11, 11, 9, 9), then comes a last 11 and
    // the rest at 10. The seventh frame shows that it stays there.
    EXPECT_THAT(places, ElementsAre(11, 11, 9, 9, 11, 10, 10));
    EXPECT_EQ(calls, 1);
}

TEST_F(EffectMotionTest, FadesFollowEachOtherOrTakeOver) {
    const auto sequence = make<FadeSequenceHelper>(&AnimationClock::main(), Sprite::Children(), 0.25);
    sequence->on(FadeSequenceHelper::COMPLETE, owner(), [this] { ++calls; });
    const auto first = square({});
    const auto second = square({});
    sequence->add(first);
    sequence->add(second);
    sequence->launch();
    // Just short of the 0.25 seconds that one fade takes: the first square is almost opaque, and
    // the second must not have started.
    advance(240);
    EXPECT_NEAR(first->alpha(), 1, 0.01);
    EXPECT_EQ(second->alpha(), 0);
    EXPECT_EQ(calls, 0);
    advance(1000);
    EXPECT_EQ(calls, 1);

    // This tween waits half a second. If the fade out did not take over from it, it would start
    // raising alpha again within the 1000 ms below. The null beside the square must be tolerated.
    tween(first).to(prop::alpha, 1).delay(0.5);
    FadeElementsHelper::Out({first, nullptr});
    advance(1000);
    EXPECT_EQ(first->alpha(), 0);
}

TEST_F(EffectMotionTest, HeartItemsKeepTheirTiming) {
    const auto glow = make<HeartGlow>(17, 0, 0);
    glow->reset();
    // The first argument, 17, is a count of turns spent hidden: the glow is still invisible after
    // 17 turns and first shows on the 18th, with alpha 0.07.
    for (int step = 0; step < 17; ++step) {
        glow->turn();
    }
    EXPECT_FALSE(glow->visible());
    glow->turn();
    EXPECT_DOUBLE_EQ(glow->alpha(), 0.07);

    const auto spark = make<HpLossFx>(0, 0, 0, -1.7, 31);
    spark->turn();
    spark->turn();
    // Each turn moves the spark by the cosine of its angle, and the angle itself drifts from -1.7
    // to -1.6871 between the two turns, so x is the sum of two different steps.
    EXPECT_NEAR(spark->x(), std::cos(-1.7) + std::cos(-1.6871), 1e-4);

    const auto gain = screen->addChild(make<TimelineSprite>(53));
    const auto burst = gain->addChild(make<HpAddFx>(4, 0, 0));
    advanceFrames(4);
    EXPECT_EQ(std::ranges::count_if(burst->children(), [](const auto& child) { return child->alpha() > 0; }), 2);
    // Frames 4 + 45 = 49 leave the burst in place and the 50th removes it, before its timeline of
    // 53 frames comes round.
    advanceFrames(45);
    EXPECT_TRUE(burst->parent());
    advanceFrames(1);
    EXPECT_FALSE(burst->parent());
}

TEST_F(EffectMotionTest, FrostHoldsUntilThawedAndNeverLeavesItsTargetLit) {
    const auto clock = square({100, 100});
    const auto frost = make<AnimFreeze>(clock, 0, 6);
    // One frost is played twice. After 100 frames it has stopped on frame 29 with the filter gone;
    // after 10 it is still on its way with the filter on, so the second thaw begins halfway.
    for (const int frames : {100, 10}) {
        frost->reverted = false;
        frost->play();
        advanceFrames(frames);
        EXPECT_EQ(frost->currentFrame(), std::min(frames, 29));
        EXPECT_EQ(bool(clock->filter()), frames < 29);

        frost->reverted = true;
        frost->play();
        advanceFrames(40);
        EXPECT_FALSE(frost->parent());
        EXPECT_FALSE(clock->filter());
    }
}

TEST_F(EffectMotionTest, ANewBumpUndoesTheOneBefore) {
    const auto icon = screen->addChild(make<TimelineSprite>(1, TimelineOptions{.autorun = false}));
    const auto effect = make<BumpAndTint>(icon);
    effect->bumpWithTint(true, 0.5);
    advanceFrames(30);
    EXPECT_NEAR(icon->scale(), 1.5, 0.01);
    EXPECT_NEAR(icon->brightness(), 0.5, 0.01);
    advance(1000);
    EXPECT_EQ(icon->alpha(), 0);

    effect->tint();
    advanceFrames(30);
    effect->bump();
    // No frame passes between the bump and these checks: the brightness left by the unfinished
    // tint must be gone as soon as the call returns.
    EXPECT_EQ(icon->alpha(), 1);
    EXPECT_EQ(icon->brightness(), 0);
}

TEST_F(EffectMotionTest, TheVortexIsBackInItsCycleOneStepAfterAnHourAway) {
    const auto swirl = make<Swirl>();
    // Whole cycles drop out of a long step: 3670.25 cycles leave 0.25, and the next quarter brings
    // the advance to 0.5.
    swirl->turn(3670.25 * Swirl::CYCLE);
    swirl->turn(0.25 * Swirl::CYCLE);
    EXPECT_NEAR(swirl->advance(), 0.5, 1e-6);
}

TEST_F(EffectMotionTest, TheBadgeIsHandedBackOrLetGo) {
    const auto badge = square({30, 40});
    const auto fade = make<AvatarFade>(make<Quad>(96, 128));
    // Fading out comes first, so the second round starts with a hidden badge and shows that fading
    // in makes it visible again. In both rounds the badge is the only child left on the screen,
    // back at its old position.
    for (const bool in : {false, true}) {
        screen->addChild(fade)->attach(badge);
        in ? fade->fadeIn() : fade->fadeOut();
        advance(2000);
        EXPECT_THAT(screen->children(), ElementsAre(badge));
        EXPECT_EQ(badge->position(), (Point{30, 40}));
        EXPECT_EQ(badge->visible(), in);
    }
    screen->addChild(fade)->attach(badge);
    fade->fadeIn();
    // Clearing during a fade lets the badge go: it is not put back on the screen, even after the
    // time a full fade would take.
    fade->clear();
    advance(2000);
    EXPECT_FALSE(badge->parent());
}

TEST_F(EffectMotionTest, AStarGlaresAndComesToRestUnlessDisposedFirst) {
    const auto effect = screen->addChild(make<EndStepStar>(0.5));
    const auto dropped = screen->addChild(make<EndStepStar>(0.5));
    effect->play();
    dropped->play();
    dropped->dispose();
    const auto star = effect->children().back();
    // Waits for frame 8 by the effect's own count, with a limit of 100 frames should it never get
    // there.
    for (int frame = 0; frame < 100 && effect->currentFrame() < 8; ++frame) {
        advanceFrames(1);
    }
    EXPECT_DOUBLE_EQ(star->scale(), 1.63);
    EXPECT_TRUE(star->filter());
    EXPECT_FALSE(dropped->isPlaying());
    advance(2000);
    EXPECT_EQ(star->scale(), 1);
    EXPECT_FALSE(star->filter());
}

class Cell final : public Quad, public IBoardCell {
public:
    explicit Cell(bool trap) : Quad(40, 40), _trap(trap) {}
    bool isTrap() const override { return _trap; }

private:
    bool _trap;
};

TEST_F(EffectMotionTest, IdleHintsComeOnlyInThePhoneLayoutAndGoWithTheRegistry) {
    const auto registry = make<IdleRegistry>();
    const auto pickUp = square({100, 100});
    const auto cell = screen->addChild(make<Cell>(false));
    registry->registerItem(pickUp);
    registry->onDigg(cell);
    EXPECT_EQ(registry->num(), 1);

    settingsContext().isSmartLayout = true;
    registry->onDigg(cell);
    // A trap is not counted: of the two calls made in this layout only the one with the plain cell
    // adds an item, taking the count from 1 to 2.
    registry->onDigg(screen->addChild(make<Cell>(true)));
    EXPECT_EQ(registry->num(), 2);
    advance(IdleRegistry::DELAY - 100);
    EXPECT_EQ(pickUp->x(), 100);
    advance(200);
    // The shift is 1.2 to either side, so only its size is compared.
    EXPECT_NEAR(std::abs(pickUp->x() - 100), 1.2, 1e-9);
    // The pick-up and the two cells make three children; the fourth was added by the registry,
    // which must remove it on disposal.
    EXPECT_EQ(screen->numChildren(), 4);

    registry->dispose();
    advance(IdleRegistry::INTERVAL);
    EXPECT_EQ(pickUp->x(), 100);
    EXPECT_EQ(screen->numChildren(), 3);
}

}
}
