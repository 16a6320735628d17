/*
 * Checks the easing curves by known points, then single tweens and the clocks that drive them.
 * Most tests step the classic clock directly with the fixture's linear slide, while those about
 * frames, object lifetime or other clocks advance the whole runtime. The string `calls` records
 * which callbacks ran, in order, so a missing mark matters as much as a present one.
 */
#include "TweenFixture.h"

namespace quarrow {
namespace {

using TweenTest = TweenFixture;

TEST(EaseTest, CurvesPassThroughKnownPoints) {
    // The points include the special shapes: `backOut` and `elasticOut` go beyond 1 on their way,
    // and `bounceOut` touches 1 for the first time at 1 / 2.75. A name needs its direction, so
    // "quad" alone is unknown.
    const std::tuple<const char*, double, double> cases[] = {
        {"linear", 0.3, 0.3},         {"quadIn", 0.5, 0.25},        {"quadOut", 0.5, 0.75},
        {"cubicInOut", 0.25, 0.0625}, {"cubicInOut", 0.75, 0.9375}, {"quintOut", 0.5, 0.96875},
        {"sineOut", 1.0 / 3, 0.5},    {"backOut", 0.5, 1.0876975},  {"elasticOut", 0.15, 1.3535534},
        {"bounceOut", 0.5, 0.765625}, {"bounceOut", 1 / 2.75, 1},   {"expoIn", 0, 0},
    };
    for (const auto& [name, progress, expected] : cases) {
        EXPECT_NEAR(applyEase(easeNamed(name).value(), progress), expected, 1e-6) << name;
    }
    EXPECT_FALSE(easeNamed("quad"));
}

TEST_F(TweenTest, EasesOutByDefaultAndEndsExactlyOnTime) {
    dial->a = 0.1;
    tween(dial).to(A, 0.3).to(property<&Dial::clicks, &Dial::setClicks>, 10).over(0.5).onComplete(note('c'));
    advanceFrames(15);
    // Fifteen frames are half of the 0.5 seconds, where easing out has covered 0.75 of the way:
    // 0.1 + 0.2 * 0.75 = 0.25. The clicks would be 7.5 and are cut to the whole number 7.
    EXPECT_NEAR(dial->a, 0.25, 1e-6);
    EXPECT_EQ(dial->clicks(), 7);
    advanceFrames(14);
    EXPECT_EQ(calls, "");
    advanceFrames(1);
    EXPECT_EQ(dial->a, 0.3);
    EXPECT_EQ(calls, "c");
    EXPECT_EQ(AnimationClock::classic().size(), 0U);
}

TEST_F(TweenTest, FromAppliesAtOnceButOtherStartsAreReadAfterTheDelay) {
    dial->a = 4;
    tween(dial).from(A, 8).by(B, 2).over(1).delay(1).ease(Ease::Linear).onStart(note('s')).onUpdate(note('u'));
    EXPECT_EQ(dial->a, 8);
    step(0.75);
    // Changed during the delay, so the relative tween must start from 10 and not from the 0 it was
    // created at. Half a second after the delay it has added 1 of its 2.
    dial->b = 10;
    step(0.75);
    EXPECT_EQ(dial->a, 6);
    EXPECT_EQ(dial->b, 11);
    EXPECT_EQ(calls, "su");
}

TEST_F(TweenTest, RepeatsBackAndForth) {
    slide(10).repeat(1).yoyo().onComplete(note('c'));
    step(1.25);
    // A quarter of the way back from 10. The second round ends at 0, and completion is reported
    // once for both.
    EXPECT_EQ(dial->a, 7.5);
    step(5);
    EXPECT_EQ(dial->a, 0);
    EXPECT_EQ(calls, "c");
}

TEST_F(TweenTest, OnABeatItTakesItsValuesAtWholeBeatsSoThatItsRoundsRepeatThemAndEndsOnTime) {
    slide(10).beat(0.1).repeat(5).yoyo().onComplete(note('c'));
    tween(dial).to(B, 10).over(1).beat(0.3).ease(Ease::Linear);
    // Steps of uneven lengths, as frames are.
    constexpr std::array STEPS{0.013, 0.021, 0.017, 0.009, 0.024};
    std::set<double> values;
    for (std::size_t index = 0; calls.empty(); ++index) {
        step(STEPS.at(index % STEPS.size()));
        values.insert(dial->a);
        if (dial->b < 10) {
            EXPECT_NEAR(dial->b, std::round(dial->b / 3) * 3, 1e-9) << "at whole beats of 0.3 s";
        }
    }
    // From 0 to 10 in whole beats, each the very same number at every one of the six rounds.
    EXPECT_EQ(values.size(), 11U);
    EXPECT_EQ(*values.rbegin(), 10);
    EXPECT_EQ(dial->a, 0);
    EXPECT_EQ(dial->b, 10) << "at its end, though that is no whole beat";
}

TEST_F(TweenTest, SwingsByReversingAndRestartingFromItsOwnCallbacks) {
    Ref<Tween> swing;
    // The callbacks capture the variable by reference because it receives the tween only after
    // they have been made. Each end turns the motion round: up to 4, back to 0, then up again.
    swing = slide(4).onComplete({owner(), [&] { swing->reverse(); }}).onReverseComplete({owner(), [&] {
                                                                                             swing->restart();
                                                                                         }});
    std::vector<double> values;
    for (int i = 0; i < 6; ++i) {
        step(0.5);
        values.push_back(dial->a);
    }
    EXPECT_THAT(values, testing::ElementsAre(2, 4, 2, 0, 2, 4));
}

TEST_F(TweenTest, KillingStopsWhereItIsAndCompletingJumpsToTheEnd) {
    slide(10).onComplete(note('k'));
    step(0.5);
    killTweensOf(dial);
    step(1);
    EXPECT_EQ(dial->a, 5);

    slide(20).delay(3).onComplete(note('c'));
    tween(dial).to(B, 3).over(1).forever().yoyo();
    // Completing does not wait for the delay of 3 seconds. The endless tween stops at the end
    // value of a forward round, 3, and the killed tween's 'k' stays out.
    completeTweensOf(dial);
    step(0.5);
    EXPECT_EQ(dial->a, 20);
    EXPECT_EQ(dial->b, 3);
    EXPECT_EQ(calls, "c");
    EXPECT_FALSE(isTweening(dial));
}

TEST_F(TweenTest, AStartingTweenTakesSharedPropertiesFromRunningOnesOnly) {
    slide(100).to(B, 100).over(4).onComplete(note('1'));
    slide(0).delay(1).over(2).onComplete(note('2'));
    slide(-10).delay(2).onComplete(note('3'));
    step(1);
    step(0.5);
    // The second tween starts after 1 second, when `a` is 25, and takes it to 0 over 2 seconds. A
    // quarter of that leaves 18.75.
    EXPECT_EQ(dial->a, 18.75);
    step(0.5);
    step(2);
    EXPECT_EQ(dial->a, -10);
    EXPECT_EQ(dial->b, 100);
    // The third tween took the second's one property, so '2' is not called. The first lost `a` but
    // still had `b` to move, and so completes.
    EXPECT_EQ(calls, "13");
}

TEST_F(TweenTest, AnOwnClockMovesOnlyWhileAdvancedAndNeverOverwrites) {
    const auto clock = make<AnimationClock>();
    clock->tween(dial).to(A, 10).over(1).onComplete(note('1'));
    clock->tween(dial).to(A, 20).over(0.5).onComplete(note('2'));
    clock->delayedCall(5, note('x'));
    advance(2000);
    EXPECT_EQ(dial->a, 0);

    AnimationClock::main().add(clock);
    // Adding the clock again must not advance it twice: 600 ms would then count as 1.2 seconds and
    // already complete the first tween.
    AnimationClock::main().add(clock);
    advance(600);
    EXPECT_EQ(calls, "2");
    advance(600);
    // Both tweens write `a`, and neither takes it from the other. The longer one goes on after the
    // shorter has ended and leaves its own 10.
    EXPECT_EQ(dial->a, 10);

    clock->dispose();
    advance(6000);
    EXPECT_EQ(calls, "21");
    EXPECT_FALSE(AnimationClock::main().contains(clock));
}

TEST_F(TweenTest, PauseAllHoldsOnlyWhatWasRunning) {
    slide(10);
    step(0.5);
    AnimationClock::classic().pauseAll();
    // Added after the pause, so it runs while the slide stands at 5.
    delayedCall(1, note('d'));
    step(2);
    EXPECT_EQ(dial->a, 5);
    EXPECT_EQ(calls, "d");
    AnimationClock::classic().resumeAll();
    step(0.25);
    EXPECT_EQ(dial->a, 7.5);
}

TEST_F(TweenTest, ADisposedTargetKeepsFiniteTweensAndLosesEndlessOnes) {
    const Weak<Dial> watched = dial;
    tween(dial).to(B, 1).over(1).forever();
    // The update callback gives up the fixture's reference, so after it the slide is what holds
    // the dial. Once the slide has completed, the endless tween must not keep the dial alive.
    slide(10).onUpdate({dial, [this] { disposeAndReset(dial); }}).onComplete(note('c'));
    advance(900);
    EXPECT_TRUE(watched);
    advance(200);
    EXPECT_EQ(calls, "c");
    EXPECT_FALSE(watched);
}

TEST_F(TweenTest, AFailingCallbackIsReportedOnceAndHoldsNobodyUp) {
    delayedCall(0, {owner(), [] { throw std::runtime_error("broken"); }});
    delayedCall(0, note('d'));
    advanceFrames(1);
    EXPECT_EQ(calls, "d");
    advanceFrames(2);
    // The further frames before this show that the failed call is not tried again, since exactly
    // one problem is expected.
    EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr("broken")));
    EXPECT_EQ(AnimationClock::classic().size(), 0U);
}

}
}
