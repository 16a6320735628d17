/*
 * Plays sections of a 90-frame clip through a controller and checks the frame reached, the events
 * sent and who is left alive. A section is given by labels or frame numbers in the params, and the
 * controller moves the clip through it as the clock runs. Play and stop events are collected in
 * one list, shared by all controllers that a case makes, so their order can be compared at the
 * end.
 */
#include "ui/effects/clip/TimedClipController.h"
#include "support/FrameworkTest.h"
#include "support/TestLibrary.h"

namespace quarrow::inline tests {
namespace {

using testing::ElementsAre;

// The labels cut the clip into three sections of 30 frames: 1 to 30, 31 to 60 and 61 to 90.
constexpr auto PLANET = R"("Planet": {"frames": 90, "labels": {"intro": 1, "loop": 31, "outro": 61}})";

class TimedClipControllerTest : public FrameworkTest {
protected:
    Ref<TimedClipController> control(const Ref<TimedClipParams>& params) {
        auto controller = make<TimedClipController>(clip, params);
        controller->on(TimedClipController::EVENT_PLAY, owner(), [this] { events.emplace_back("play"); });
        controller->on(TimedClipController::EVENT_STOP, owner(), [this] { events.emplace_back("stop"); });
        return controller;
    }

    Ref<Sprite> parent = make<Sprite>();
    // Must be declared after `parent`, because members are initialised in order of declaration and
    // this one is added to it.
    Ref<Clip> clip = parent->addChild(libraryOfSymbols(PLANET)->createClip("Planet"));
    std::vector<std::string> events;
};

TEST_F(TimedClipControllerTest, PlaysOnceWithoutAnOwnerAndCatchesUpWithTheClock) {
    // Only a weak reference is kept, so the controller has to stay alive by itself until its
    // section ends, and be freed then.
    const auto controller = Weak<TimedClipController>(control(TimedClipParams::defaultPlayOnce()));
    EXPECT_FALSE(clip->visible());
    controller->play();
    advanceFrames(10);
    EXPECT_TRUE(clip->visible());
    EXPECT_EQ(clip->currentFrame(), 11);

    time().idle(1000);
    advanceFrames(1);
    // A second of idling is worth about 60 frames, taken in a single step: from 11 to about 70,
    // not to 12.
    EXPECT_NEAR(clip->currentFrame(), 70, 1);
    advanceFrames(25);
    EXPECT_FALSE(clip->parent());
    EXPECT_THAT(events, ElementsAre("play", "stop"));
    EXPECT_FALSE(controller);
}

TEST_F(TimedClipControllerTest, ChainsLabelledSectionsAndRepeats) {
    const auto controller = control(make<TimedClipParams>("intro", "intro"));
    int laps = 0;
    controller->registerCallbackAtFrame(60, {owner(), [&] { ++laps; }});
    controller->once(TimedClipController::EVENT_STOP, owner(), [&] {
        EXPECT_EQ(clip->currentFrame(), 30);
        controller->setParamsAndPlay(make<TimedClipParams>("loop", "loop", true));
    });
    controller->play();
    // The intro takes 29 steps from 1 to 30, where the stop handler starts the loop at 31. Each
    // lap takes 29 steps, as reaching 60 and returning to 31 fall in one step. Four more lead to
    // 35.
    advanceFrames(29 + 3 * 29 + 4);
    EXPECT_EQ(laps, 3);
    EXPECT_EQ(clip->currentFrame(), 35);

    controller->setParamsAndPlay(make<TimedClipParams>("outro", "outro"));
    advanceFrames(60);
    EXPECT_EQ(clip->currentFrame(), 90);
    // Three sections give only two pairs of events: going from the running loop to the outro adds
    // no pair of its own.
    EXPECT_THAT(events, ElementsAre("play", "stop", "play", "stop"));
}

TEST_F(TimedClipControllerTest, WaitsItsDelayOnceEvenWhenStopped) {
    const auto section = TimedClipParams::defaultPlayOnceAndStayWithDelay(0.5);
    const auto controller = control(section);
    controller->play();
    controller->play();
    // Stopping during the delay does not cancel the wait, and the second play does not start
    // another. The section still runs once.
    controller->stop();
    advance(450);
    EXPECT_FALSE(controller->isPlaying());
    advance(2000);
    // The delay has been used up, so the same params now play at once: the third event is there
    // without any time passing.
    controller->setParamsAndPlay(section);
    EXPECT_THAT(events, ElementsAre("play", "stop", "play"));
}

TEST_F(TimedClipControllerTest, DisposingEndsTheSectionOnceUnlessAskedNotTo) {
    const auto spared = control(TimedClipParams::defaultPlayOnce());
    spared->play();
    // Passing false leaves the clip on its parent. The later play has no effect, as the list of
    // events below shows.
    spared->dispose(false);
    spared->play();
    EXPECT_TRUE(clip->parent());

    int ends = 0;
    // Declared before it is assigned, because the end callback refers to it and disposes the
    // controller from inside its own ending. That must not run the callback again.
    Ref<TimedClipController> controller;
    controller = control(make<TimedClipParams>(1, 5, false, TimedClipParams::EndCallback(owner(), [&] {
                                                   ++ends;
                                                   controller->dispose();
                                               })));
    controller->play();
    advanceFrames(10);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(events, ElementsAre("play", "stop", "play", "stop"));
}

}
}
