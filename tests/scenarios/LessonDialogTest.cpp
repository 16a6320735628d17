/*
 * Drives the tutorial's dialogs, hand cursors and arrows directly on the launched game's scene and
 * checks their geometry, events and button actions. Two clocks are in play: the pop-in test sends
 * frame events by hand, so it can stop at an exact frame, while the sliding test advances the
 * whole game. The dialog tests follow one life cycle: make, attach to the scene root, set layout,
 * message or actions, then dispose. The cursor tests compare boxes before and after each change,
 * so their expectations rest on the position set first.
 */
#include "features/tutorial/overlay/DialogItem.h"
#include "features/tutorial/overlay/HintCursors.h"
#include "platform/display/GpuStage.h"
#include "support/Scenario.h"
#include "ui/widgets/ButtonEvent.h"

namespace quarrow::inline tests {
namespace {

// Counted in frames, not milliseconds: attach() takes it, and the pop-in test steps that same
// number through frames().
constexpr int DELAY = 20;

/// The tutorial's dialogs and cursors on the running game's GPU scene, with its tutorial pack.
class LessonDialogTest : public Scenario {
protected:
    void SetUp() override { launchToStartScreen(); }

    /// Frames of the classic clock for the dialog and its figure alone.
    static void frames(FullTutoDialog& dialog, int count) {
        // The figure gets its own event because dispatching to the dialog alone is not relied on
        // to reach it. The game's clock stands still meanwhile, so nothing else moves between two
        // checks.
        for (int frame = 0; frame < count; ++frame) {
            dialog.dispatch(DisplayEvent::ENTER_FRAME, 1.0 / 60);
            dialog.puppet()->dispatch(DisplayEvent::ENTER_FRAME, 1.0 / 60);
        }
    }

    static Ref<Sprite> root() { return GpuStage::instance().sceneRoot(); }
};

TEST_F(LessonDialogTest, ADialogPopsInAfterItsDelayWhileVelanneComesIn) {
    const Ref<FullTutoDialog> dialog = make<FullTutoDialog>(false, 1);
    int finished = 0;
    // Counts both ends: the pop-in raises it to 1, and the pop-out after detach() to 2.
    dialog->on(DialogItem::FINISH, dialog, [&] { ++finished; });
    dialog->attach(root(), 0, 0, DELAY, "Hello!");
    dialog->setLayoutPosition(1, true);
    EXPECT_EQ(dialog->position(), (Point{340, 147}));
    EXPECT_EQ(dialog->puppet()->position(), (Point{-25, 130}));

    // The delay holds back the bubble only: after 20 frames it is still hidden, while the figure
    // has almost faded in.
    frames(*dialog, DELAY);
    EXPECT_FALSE(dialog->container()->visible());
    EXPECT_GT(dialog->puppet()->alpha(), 0.9);

    // Frame 28 falls inside the pop, where the height overshoots its final scale of 1; by frame 31
    // the scale has settled and FINISH has fired.
    frames(*dialog, 8);
    EXPECT_TRUE(dialog->container()->visible());
    EXPECT_GT(dialog->container()->scaleY(), 1);
    EXPECT_EQ(finished, 0);
    frames(*dialog, 3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(dialog->container()->scaleX(), 1);
    EXPECT_EQ(dialog->container()->scaleY(), 1);

    // Runs only when a path for a picture is given; the long message and the button just fill the
    // bubble for it.
    if (const char* shot = std::getenv("LESSON_SHOT")) {
        dialog->setMessage(
            "Two numbers mean two runs, in the same order, with at least one empty square between them.");
        dialog->setNextAction([] {});
        game().screenshot(shot);
    }
    dialog->setLayoutPosition(4, true);
    EXPECT_EQ(dialog->puppet()->position(), (Point{-52, 93}));
    dialog->detach();
    // Detaching plays the bubble out over frames instead of hiding it at once, so these must pass
    // before the second FINISH.
    frames(*dialog, 11);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(dialog->container()->visible());
    dialog->dispose();
}

TEST_F(LessonDialogTest, TheSameMessageIsNotDrawnAgainAndAButtonPassesOnce) {
    const Ref<FullTutoDialog> dialog = make<FullTutoDialog>();
    dialog->attach(root(), 0, 0);
    EXPECT_TRUE(dialog->setMessage("Two numbers\nmean two runs."));
    const Ref<DisplayObject> caption = dialog->caption();
    // A carriage return and a line feed count as the same break, so this text equals the one shown
    // and the caption object is kept.
    EXPECT_FALSE(dialog->setMessage("Two numbers\rmean two runs."));
    EXPECT_FALSE(dialog->setMessage("Two numbers\nmean two runs."));
    EXPECT_EQ(dialog->caption(), caption);
    // The second argument forces a redraw even of an equal message.
    EXPECT_TRUE(dialog->setMessage("Two numbers\nmean two runs.", true));
    EXPECT_TRUE(dialog->setMessage(""));
    EXPECT_FALSE(dialog->caption());

    int passed = 0;
    dialog->setNextAction([&] { ++passed; });
    // Held by its own reference, since the first trigger takes the button out of the container and
    // the test then triggers it again.
    const Ref<PassButton> next = dialog->next();
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->alwaysAllowed);
    EXPECT_TRUE(dialog->container()->contains(next));
    next->dispatch(ButtonEvent::TRIGGERED);
    next->dispatch(ButtonEvent::TRIGGERED);
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(dialog->container()->contains(next));

    // Adding 10 tells the two actions apart: 1 from the next button plus 10 from this one makes
    // 11.
    dialog->setSkipAction([&] { passed += 10; });
    dialog->skipSmall()->dispatch(ButtonEvent::TRIGGERED);
    EXPECT_EQ(passed, 11);
    EXPECT_FALSE(dialog->container()->contains(dialog->skipSmall()));
    dialog->dispose();
}

TEST_F(LessonDialogTest, EveryButtonStandsInsideTheRimOfItsBubble) {
    // The rim takes the outer 8 px of a bubble's picture: its margin and its stroke.
    constexpr double RIM = 8;
    // Covers the plain, the mirrored and the tiny bubble, each with all three buttons set at once.
    const std::vector<Ref<DialogItem>> dialogs{make<FullTutoDialog>(), make<FullTutoDialog>(true, 6),
                                               make<TinyTutoDialog>()};
    for (const Ref<DialogItem>& dialog : dialogs) {
        dialog->attach(root(), 0, 0);
        dialog->setNextAction([] {});
        dialog->setSkipAction([] {});
        dialog->setSkipLargeAction([] {});
        for (const Ref<PassButton>& button : {dialog->next(), dialog->skipSmall(), dialog->skipBig()}) {
            ASSERT_TRUE(button);
            EXPECT_LE(button->x() + button->width(), dialog->dialogWidth() - RIM) << button->x();
        }
        dialog->dispose();
    }
}

TEST_F(LessonDialogTest, AMirroredDialogSlidesAmongThePitchLayouts) {
    const Ref<FullTutoDialog> dialog = make<FullTutoDialog>(true, 6);
    dialog->attach(root(), 0, 0, DELAY);
    dialog->setLayoutPosition(6, true);
    EXPECT_EQ(dialog->position(), (Point{199, 133}));
    EXPECT_EQ(dialog->puppet()->scaleXSign(), -1);
    // With false the dialog slides: it is accepted at once, yet y is still 133 here and reaches
    // 288 only after the game has run for 600 ms.
    EXPECT_TRUE(dialog->setState(8, false));
    EXPECT_EQ(dialog->position(), (Point{199, 133}));
    game().advance(600);
    EXPECT_EQ(dialog->position(), (Point{199, 288}));
    // A mirrored dialog refuses state 1 and an unmirrored one refuses state 7, even when asked to
    // move at once.
    EXPECT_FALSE(dialog->setState(1, false));
    EXPECT_FALSE(make<FullTutoDialog>()->setState(7, true));
    dialog->dispose();
}

TEST_F(LessonDialogTest, TheHandPressesAndComesBackToItsPlace) {
    const Ref<GpuCursor> hand = root()->addChild(make<GpuCursor>());
    hand->setPosition(300, 200);
    ASSERT_TRUE(hand->tween());
    const Rect rest = hand->box();
    EXPECT_GT(rest.width, 40);
    hand->touch();
    EXPECT_TRUE(hand->pressed());
    hand->release();
    EXPECT_FALSE(hand->pressed());
    hand->setOffsetX(6);
    EXPECT_EQ(hand->box().x, rest.x + 6);
    hand->setOffsetX(0);
    EXPECT_EQ(hand->box(), rest);
    // Mirrored about its position, the hand's picture now ends where it used to begin, give or
    // take a pixel.
    hand->flip(-1);
    EXPECT_LT(hand->box().right(), rest.x + 1);
    hand->reset();
    EXPECT_FALSE(hand->tween());
    EXPECT_FALSE(hand->parent());

    const Ref<GpuArrow> arrow = root()->addChild(make<GpuArrow>());
    arrow->setPosition(500, 300);
    // At rotation 0 the arrow points right at its position, its picture to the left of it.
    EXPECT_GT(arrow->box().width, 40);
    EXPECT_LE(arrow->box().right(), 501);
    // A quarter turn makes the arrow point down, so its picture ends at y 300, with one pixel of
    // tolerance.
    arrow->setCursorRotation(90);
    EXPECT_LE(arrow->box().bottom(), 301);
    arrow->flip(-1);
    arrow->setAlpha(0.3);
    // Unlike the hand, which leaves its parent on reset, the arrow stays attached but hidden, with
    // scale and alpha restored; the test must therefore remove it itself.
    arrow->reset();
    EXPECT_FALSE(arrow->visible());
    EXPECT_EQ(arrow->scaleX(), 1);
    EXPECT_EQ(arrow->alpha(), 1);
    EXPECT_TRUE(arrow->parent());
    arrow->removeFromParent();
}

TEST_F(LessonDialogTest, TheClassicHandAndArrowComeFromTheLibrary) {
    const Ref<ClassicCursor> hand = make<ClassicCursor>();
    ASSERT_EQ(hand->numChildren(), 1);
    const Ref<Clip> clip = hand->childAt(0).as<Clip>();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->currentFrameLabel(), "down");
    hand->release();
    EXPECT_EQ(clip->currentFrameLabel(), "up");
    EXPECT_GT(hand->width(), 40);
    // The offset shifts the clip inside the cursor, so the cursor's own position stays free for
    // whoever places it.
    hand->setOffsetY(-6);
    EXPECT_EQ(clip->y(), -6);
    hand->setOffsetY(0);
    EXPECT_EQ(clip->y(), 0);

    const Ref<ClassicArrow> big = make<ClassicArrow>(ClassicArrow::BIG_ARROW);
    // It points down at its origin, from above.
    EXPECT_LE(big->localBounds().bottom(), 1);
    EXPECT_GT(big->height(), 60);
    const Ref<ClassicArrow> arrow = make<ClassicArrow>(ClassicArrow::ARROW);
    // It points right at its origin, from the left.
    EXPECT_LE(arrow->localBounds().right(), 1);
    EXPECT_GT(arrow->width(), 40);
}

}
}
