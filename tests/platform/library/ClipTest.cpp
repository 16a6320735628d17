/*
 * Plays clips built from a short symbol description and checks their frames, labels, keyframes,
 * children and scripts. Each test gets its own library and a "Show" clip, which starts on frame 1
 * and plays by itself as frames advance. Jumps with gotoAndStop and gotoAndPlay apply the new
 * frame at once, so most checks need no tick after them.
 */
#include "platform/input/InputRouter.h"
#include "platform/text/TextField.h"
#include "support/DisplayTest.h"
#include "support/TestLibrary.h"

namespace quarrow {
namespace {

using testing::ElementsAre;

class ClipTest : public DisplayTest {
protected:
    std::vector<std::string> childNames() const {
        std::vector<std::string> names;
        for (const auto& child : clip->children()) {
            names.push_back(child->name());
        }
        return names;
    }

    // Must stay above clip, whose initializer uses it. The labels are listed out of frame order on
    // purpose of the label test, and the text has no name, so that it gets one from its place.
    Ref<AssetLibrary> library = libraryOfSymbols(R"(
        "Box": {"children": [{"shape": {"width": 10, "height": 10}}]},
        "Show": {"frames": 10, "labels": {"outro": 8, "intro": 2}, "children": [
            {"name": "_back", "symbol": "Box", "y": 7, "keys": [
                {"frame": 2, "x": 0, "alpha": 0.5, "ease": "quadIn"}, {"frame": 6, "x": 100, "ease": "hold"},
                {"frame": 9, "x": 0}]},
            {"name": "_guest", "symbol": "Box", "frames": [3, 4], "mask": "_back"},
            {"text": {"width": 80, "height": 20, "text": "Hi", "size": 14, "align": "center"}}]},
        "Once": {"frames": 3, "stops": [3]},
        "Button": {"frames": 3, "button": true, "labels": {"up": 1, "over": 2, "down": 3},
                   "children": [{"symbol": "Box"}]})");
    Ref<Clip> clip = library->createClip("Show");
};

TEST_F(ClipTest, PlaysAFrameATickAndLoopsUnlessItMeetsAStop) {
    const auto once = library->createClip("Once");
    // Nine ticks lead from frame 1 to 10, the last, and the tenth wraps round to 1. "Once" stays
    // on its stop at 3.
    advanceFrames(9);
    EXPECT_EQ(clip->currentFrame(), 10);
    advanceFrames(1);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(once->currentFrame(), 3);

    // Frames out of range are clamped: 99 becomes 10, and 0 becomes 1, from which one tick leads
    // to 2.
    clip->gotoAndStop(99);
    once->gotoAndPlay(0);
    advanceFrames(1);
    EXPECT_EQ(clip->currentFrame(), 10);
    EXPECT_EQ(once->currentFrame(), 2);
}

TEST_F(ClipTest, KnowsItsLabelsInFrameOrder) {
    EXPECT_EQ(clip->labels().front().name, "intro");
    EXPECT_EQ(clip->currentLabel(), "");
    clip->gotoAndPlay("outro");
    EXPECT_EQ(clip->currentFrameLabel(), "outro");
    advanceFrames(1);
    // currentLabel keeps the last label passed, while currentFrameLabel is empty on a frame
    // without its own.
    EXPECT_EQ(clip->currentLabel(), "outro");
    EXPECT_EQ(clip->currentFrameLabel(), "");
    EXPECT_THROW(clip->gotoAndStop("encore"), std::out_of_range);
}

TEST_F(ClipTest, KeyframesMoveOnlyThePropertiesThatTheyMention) {
    const auto back = clip->child("_back");
    EXPECT_EQ(back->y(), 7);
    back->setY(30);
    // Frame 4 is halfway from key 2 to key 6, and quadIn makes that 0.5 * 0.5 = 0.25 of the way to
    // 100. Frame 8 holds 100 until key 9. Frame 1 comes before the first key and takes that key's
    // values.
    for (const auto& [frame, x] : {std::pair{4, 25}, {8, 100}, {10, 0}, {1, 0}}) {
        clip->gotoAndStop(frame);
        EXPECT_EQ(back->position(), (Point{double(x), 30})) << frame;
        EXPECT_EQ(back->alpha(), 0.5);
    }
}

TEST_F(ClipTest, ChildrenComeAndGoInTheirPlaceUnlessTheGameHasTakenThem) {
    // The text is third in the description, and is "instance3" even while "_guest" is absent.
    EXPECT_THAT(childNames(), ElementsAre("_back", "instance3"));
    EXPECT_EQ(clip->child<TextField>("instance3")->textFormat().align, TextAlign::Center);
    EXPECT_THROW(clip->child<TextField>("_back"), std::out_of_range);

    clip->gotoAndStop(3);
    EXPECT_THAT(childNames(), ElementsAre("_back", "_guest", "instance3"));
    EXPECT_EQ(clip->child<Clip>("_guest")->symbolName(), "Box");
    EXPECT_EQ(clip->child("_guest")->mask(), clip->child("_back"));

    const auto taken = classic().addChild(clip->child("_back"));
    taken->setX(5);
    // Frame 6 would put "_back" at x 100, but once it has another parent the clip neither moves it
    // nor takes it back.
    clip->gotoAndStop(6);
    EXPECT_THAT(childNames(), ElementsAre("instance3"));
    EXPECT_EQ(taken->x(), 5);
}

TEST_F(ClipTest, ScriptsRunOnSkippedAndLastFramesAndMayDisposeOfTheClip) {
    std::vector<int> ran;
    for (const int frame : {2, 4, 10}) {
        clip->addFrameScript(frame, {owner(), [&ran, frame] { ran.push_back(frame); }});
    }
    // The jump from 1 to 9 passes over 2 and 4, whose scripts still run. Going back to 3 later
    // runs none.
    clip->gotoAndPlay(9);
    advanceFrames(1);
    clip->gotoAndStop(3);
    EXPECT_THAT(ran, ElementsAre(2, 4, 10));

    clip->addFrameScript(4, {clip, &Clip::dispose});
    // The way from 3 to 10 leads over frame 4, where the clip is disposed of. The jump ends there,
    // so the script of frame 10 does not run again.
    clip->gotoAndPlay(10);
    EXPECT_THAT(ran, ElementsAre(2, 4, 10));
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(ClipTest, AButtonSymbolFollowsThePointer) {
    const auto button = classic().addChild(library->createClip("Button"));
    InputRouter& input = InputRouter::instance();
    advanceFrames(1);
    // An ordinary clip would be on frame 2, "over", after this tick; a button waits for the
    // pointer.
    EXPECT_EQ(button->currentLabel(), "up");
    input.press({5, 5});
    EXPECT_EQ(button->currentLabel(), "down");
    input.release({5, 5});
    EXPECT_EQ(button->currentLabel(), "over");
    input.move({50, 5});
    EXPECT_EQ(button->currentLabel(), "up");
}

}
}
