/*
 * Builds timelines from one-second linear slides of the dial's `a` and steps the classic clock by
 * hand, so that each expected value can be worked out exactly. Callbacks append a mark to `calls`,
 * whose order is the record of what ran and when.
 */
#include "TweenFixture.h"

namespace quarrow {
namespace {

class TimelineTest : public TweenFixture {
protected:
    Ref<Timeline> line = make<Timeline>();
};

TEST_F(TimelineTest, PlacesTweensAfterGapsDelaysAndEachOther) {
    line->append(slide(10))
        .appendTogether({slide(20).delay(1), tween(dial).to(B, 1).over(0.5).onStart(note('b'))}, 0.5)
        .append(tween(dial).by(B, 2).over(1).ease(Ease::Linear), -0.5)
        .wait(1)
        .call(note('e'))
        .callAt(0, note('0'));
    line->onComplete(note('c'));
    // The slide runs from 0 to 1. The pair starts at 1.5, its slide running from 2.5 to 3.5
    // because of its delay. The next tween starts 0.5 before that end, at 3, and ends at 4, and
    // the wait makes 5.
    EXPECT_EQ(line->duration(), 5);

    step(3.25);
    // At 3.25 the slide from 10 to 20 is three quarters done, and `b` is a quarter of the way from
    // 1 to 3.
    EXPECT_EQ(dial->a, 17.5);
    EXPECT_EQ(dial->b, 1.5);
    step(9);
    EXPECT_EQ(calls, "0bec");
    EXPECT_FALSE(line->playing());
}

TEST_F(TimelineTest, NestsScalesTimeAndPlaysBackwards) {
    const auto inner = make<Timeline>();
    inner->append(slide(10)).append(slide(30));
    inner->setTimeScale(2);
    line->wait(1).append(inner);
    line->onReverseComplete(note('r'));
    line->pause();
    step(1);
    EXPECT_EQ(line->time(), 0);

    // The inner line's two seconds take one at double speed, so the whole lasts 2 and 0.875 means
    // 1.75. That is 1.5 inside the inner line, halfway from 10 to 30. Going back for a second at
    // half speed leads to 1.25, or 0.5 inside, where `a` is 5.
    line->setProgress(0.875);
    EXPECT_EQ(dial->a, 20);
    line->setTimeScale(0.5);
    line->reverse();
    step(1);
    EXPECT_EQ(dial->a, 5);
    step(3);
    EXPECT_EQ(dial->a, 0);
    EXPECT_EQ(calls, "r");
}

TEST_F(TimelineTest, RepeatsWithItsCallbacksAtBothEnds) {
    line->call(note('<')).append(slide(10)).call(note('>'));
    line->setRepeat(Timeline::FOREVER);
    for (int i = 0; i < 9; ++i) {
        step(0.25);
    }
    // Nine steps make 2.25 seconds: two full rounds and a quarter of the third, which has called
    // its first callback.
    EXPECT_EQ(calls, "<><><");
    EXPECT_EQ(dial->a, 2.5);

    dial->dispose();
    step(0.25);
    EXPECT_FALSE(line->playing());
}

TEST_F(TimelineTest, JumpsBackToALabelFromInsideACallback) {
    line->append(slide(10).onComplete(note('1')))
        .label("pulse")
        .append(slide(20).onStart(note('2')).onComplete({owner(), [this] { line->playFrom("pulse"); }}));
    line->onComplete(note('c'));
    step(2);
    // The first step ended exactly on the jump, so this half second plays the second slide again,
    // from 10 to 15. The line's own completion is not called.
    step(0.5);
    EXPECT_EQ(dial->a, 15);
    EXPECT_EQ(calls, "122");
}

TEST_F(TimelineTest, PlaysWhatIsAppendedAfterItsEnd) {
    line->append(slide(10));
    step(5);
    line->call(note('x'));
    step(0);
    // The callback sits at the line's end, at 1, and not at the 5 seconds that have passed, so a
    // step of no length reaches it.
    EXPECT_EQ(calls, "x");
    line->append(slide(20));
    step(0.5);
    EXPECT_EQ(dial->a, 15);
}

TEST_F(TimelineTest, RewindingRestoresTheTargetAndClearingMakesItReusable) {
    line->append(slide(10)).append(slide(20).onComplete(note('x')));
    step(1.5);
    line->rewind();
    EXPECT_EQ(dial->a, 0);
    line->clear();
    line->append(slide(-4)).play();
    step(3);
    EXPECT_EQ(dial->a, -4);
    EXPECT_EQ(calls, "");
}

TEST_F(TimelineTest, KilledAndOverwrittenTweensComeBackOnRestart) {
    line->append(slide(10).onComplete(note('1'))).append(slide(20).onComplete(note('2'))).call(note('e'));
    step(0.5);
    tween(dial).to(A, 1);
    // The step of no length starts the new tween, which takes `a` from the line's running slide.
    step(0);
    step(0.25);
    EXPECT_EQ(dial->a, 1);
    killTweensOf(dial);
    step(2);
    EXPECT_EQ(dial->a, 1);
    // The slides lost their callbacks with their tweens, but the line went on in time and reached
    // its last callback.
    EXPECT_EQ(calls, "e");

    line->restart();
    step(2);
    EXPECT_EQ(dial->a, 20);
    EXPECT_EQ(calls, "e12e");
}

TEST_F(TimelineTest, NothingMoreIsCalledOnceACallbackHasStoppedIt) {
    for (const auto stop : {&Timeline::clear, &Timeline::dispose, static_cast<void (Timeline::*)()>(&Timeline::kill)}) {
        line = make<Timeline>();
        line->call({owner(), [&] { ((*line).*stop)(); }}).call(note('x')).append(slide(10));
        line->onComplete(note('c'));
        step(2);
        // The second step would show a line that had merely been held up for one step.
        step(2);
        EXPECT_EQ(calls, "");
        EXPECT_EQ(dial->a, 0);
    }
}

TEST_F(TimelineTest, KeepsItsTargetAliveOnlyWhileItPlays) {
    const Weak<Dial> watched = dial;
    line->append(slide(10));
    // From here on the playing line alone keeps the dial alive, and pausing must let go of it.
    dial.reset();
    advance(500);
    EXPECT_TRUE(watched);
    line->pause();
    advanceFrames(1);
    EXPECT_FALSE(watched);
}

}
}
