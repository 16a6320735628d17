/*
 * Checks how a timeline counts frames and passes them on to its children, and how images and
 * layers turn the current frame into position and alpha. A probe child logs what it receives, so a
 * whole run can be compared as one list. Frames start at 0, and coming round to the start reaches
 * the children as a reset instead of a turn.
 */
#include "ui/effects/timeline/TimelineSprite.h"
#include "platform/display/Filters.h"
#include "support/DisplayTest.h"
#include "ui/effects/timeline/AlgebraicImage.h"
#include "ui/effects/timeline/TimelineLayer.h"

namespace quarrow::inline tests {
namespace {

using testing::ElementsAre;

/// Notes the frames on which it is turned, and -1 for each reset.
class Probe final : public Sprite, public ITimelineSpriteItem {
public:
    void turn() override { log.push_back(TimelineSprite::of(*this).currentFrame()); }
    void reset() override {
        log.push_back(-1);
        if (leaves) {
            removeFromParent();
        }
    }

    std::vector<int> log;
    bool leaves = false;
};

class TimelineSpriteTest : public DisplayTest {
protected:
    // Each call replaces `probe`, so later checks see only the newest timeline's log.
    Ref<TimelineSprite> timeline(int frames, TimelineOptions options = {}) {
        auto result = scene().addChild(make<TimelineSprite>(frames, options));
        probe = result->addChild(make<Probe>());
        return result;
    }

    Ref<Probe> probe;
};

TEST_F(TimelineSpriteTest, LoopsOrPlaysOnceAndPausesOffTheDisplay) {
    const auto loop = timeline(3);
    advanceFrames(5);
    loop->removeFromParent();
    advanceFrames(5);
    // With three frames the turns are 1 and 2, and the third step is the reset. The five frames
    // spent off the display add nothing.
    EXPECT_THAT(probe->log, ElementsAre(1, 2, -1, 1, 2));

    const auto once = timeline(3, {.once = true});
    advanceFrames(5);
    once->play();
    advanceFrames(1);
    // Played once, the timeline halts at the reset, so two of the five frames pass unused until it
    // is played again.
    EXPECT_THAT(probe->log, ElementsAre(1, 2, -1, 1));
}

TEST_F(TimelineSpriteTest, SynchronisedCountingRoundsAndDropsFractions) {
    FrameProcessor processor(true);
    // The frame follows the time since the first turn at 60 frames a second, not the number of
    // turns: 9 ms is 0.54 and rounds to 1, 24 ms is 1.44 and stays 1, 82 ms is 4.92 and gives 5.
    for (const auto& [ms, frame] : {std::pair{1000, 0}, {1008, 0}, {1009, 1}, {1024, 1}, {1025, 2}, {1082, 5}}) {
        time().clock().setElapsedMs(ms);
        processor.turn();
        EXPECT_EQ(processor.currentFrame, frame) << ms;
    }
}

TEST_F(TimelineSpriteTest, AJumpRunsTheScriptsPassedUntilOneDisposes) {
    const auto synced = timeline(10, {.sync = true});
    std::vector<int> ran;
    for (const int frame : {0, 2, 7, 10, 11}) {
        synced->addFrameScript(frame, {owner(), [&ran, frame] { ran.push_back(frame); }});
    }
    advanceFrames(1);
    time().idle(1000);
    advanceFrames(1);
    // The jump goes far past the end, but each script passed runs once. The one at 0 lies at the
    // starting point and the one at 11 beyond the ten frames. The probe gets a single reset.
    EXPECT_THAT(ran, ElementsAre(2, 7, 10));
    EXPECT_THAT(probe->log, ElementsAre(0, -1));

    ran.clear();
    synced->addFrameScript(5, {synced, &TimelineSprite::dispose});
    advanceFrames(1);
    time().idle(1000);
    advanceFrames(3);
    // The script at 5 disposes the timeline in the middle of the jump, so 7 and 10 are never
    // reached.
    EXPECT_THAT(ran, ElementsAre(2));
}

TEST_F(TimelineSpriteTest, StopsWhenAllItsItemsHaveLeft) {
    const auto loop = timeline(2);
    probe->leaves = true;
    loop->addChild(make<Probe>())->leaves = true;
    // The second frame is the reset, during which both probes remove themselves while the timeline
    // is going through its items. Neither may be skipped.
    advanceFrames(2);
    EXPECT_EQ(loop->numChildren(), 0);
    EXPECT_FALSE(loop->isPlaying());
}

TEST_F(TimelineSpriteTest, BrightnessIsAFilterOnlyAboveZero) {
    const auto sprite = timeline(1);
    sprite->setBrightness(0.5);
    // The offset is brightness times 255: 0.5 gives 127.5.
    EXPECT_EQ(sprite->filter().as<ColorMatrixFilter>()->matrix.at(2, 4), 127.5);
    sprite->setBrightness(-1);
    EXPECT_FALSE(sprite->filter());
    EXPECT_EQ(sprite->brightness(), -1);
}

TEST_F(TimelineSpriteTest, CurvesHoldTheirEndsAndHideTheirImageOutsideTheWindow) {
    auto line = Algebraic::compose({0, 10}, 0.5, 1);
    EXPECT_EQ(line.at(0.25), 0);
    EXPECT_EQ(line.at(1.2), 10);
    EXPECT_DOUBLE_EQ(Algebraic::compose({0, 1, 0}).at(0.5), 0.5);
    // The values are Bézier control points: at the middle a cubic weighs them 1, 3, 3, 1 over 8,
    // so (1 + 6 + 12 + 8) / 8 = 27 / 8. Four points are the limit.
    EXPECT_DOUBLE_EQ(Algebraic::compose({1, 2, 4, 8}).at(0.5), 27.0 / 8);
    EXPECT_THROW(Algebraic::compose({1, 2, 3, 4, 5}), std::invalid_argument);

    const auto image = timeline(20)->addChild(make<AlgebraicImage>(line, 0, Algebraic::compose({1, 1}, 0.3, 0.75)));
    advanceFrames(5);
    EXPECT_EQ(image->alpha(), 0);
    advanceFrames(10);
    EXPECT_EQ(image->alpha(), 1);
    advanceFrames(2);
    EXPECT_EQ(image->alpha(), 0);
    // Frame 15 of 20 is 0.75, the window's end, where the line is halfway from 0 to 10. At frame
    // 17 it would give 7, so x was left alone once the image was hidden.
    EXPECT_EQ(image->x(), 5);
}

TEST_F(TimelineSpriteTest, KeysAtOneFrameMakeAJump) {
    const DisplayState keys[]{{2, 0, 0, 100, 0, 0}, {2, 0, 0, 200, 0, 1}, {6, 8, 0, 100, 0, 0}};
    const auto layer = timeline(20)->addChild(make<TimelineLayer>(keys));
    std::vector<double> alphas;
    for (int frame = 1; frame <= 7; ++frame) {
        advanceFrames(1);
        alphas.push_back(layer->alpha());
    }
    // At frame 2 the later of the two keys wins, so alpha jumps from 0 to 1 without a blend. It
    // then falls by 0.25 a frame to the key at 6, whose state is held afterwards.
    EXPECT_THAT(alphas, ElementsAre(0, 1, 0.75, 0.5, 0.25, 0, 0));
    EXPECT_EQ(layer->x(), 8);
}

}
}
