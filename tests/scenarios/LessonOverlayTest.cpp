/*
 * Runs one-off scripts of one or two steps over the start screen and checks the overlay that the
 * tutorial engine puts up for them: shade, holes, arrows, hand, dialog and skip button. The
 * fixture adds one quad to the GPU scene, and the steps that need something to point at use it.
 * Scripts go to the engine, mostly through `run`; the tests then advance the game and read the
 * overlay back with `layer()`. Timing decides the results: shade, holes and next button each come
 * after some game time, so the same tap or hit test gives another answer when made earlier.
 */
#include "features/gridflow/endstep/NextBtn.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialScript.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/GpuButtonCondition.h"
#include "features/tutorial/condition/GpuDisplayCondition.h"
#include "features/tutorial/condition/TimeCondition.h"
#include "features/tutorial/overlay/DialogItem.h"
#include "features/tutorial/overlay/HintCursors.h"
#include "features/tutorial/overlay/TutorialLayer.h"
#include "lumo/context/SettingsContext.h"
#include "platform/display/ClassicStage.h"
#include "platform/display/GpuStage.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"
#include "support/Scenario.h"
#include "ui/widgets/ButtonEvent.h"

namespace quarrow::inline tests {
namespace {

// Its centre is (650, 330) and its right edge is at 700, so the (100, 100) that tests probe for
// shade lies well outside it.
constexpr Rect TARGET{600, 300, 100, 60};

/// The overlay as the engine runs it, over the start screen, with steps that show a plain target of the GPU scene.
class LessonOverlayTest : public Scenario {
protected:
    void SetUp() override {
        launchToStartScreen();
        // The start screen has to be up first, so that the target joins a scene that is already
        // running.
        _target = GpuStage::instance().sceneRoot()->addChild(make<Quad>(TARGET.width, TARGET.height));
        _target->setPosition(TARGET.topLeft());
    }

    static TutorialController& engine() { return TutorialController::instance(); }
    static Ref<TutorialLayer> layer() { return engine().tutoLayer().as<TutorialLayer>(); }

    // The alignment picks the side of the target where the arrow stands; "R" puts it at the middle
    // of the right edge. With `oval` false the hole follows the target's box.
    Ref<TutorialStep> shows(std::string alignment = "R") const {
        return make<TutorialStep>("look", "Look at this!",
                                  make<GpuDisplayCondition>(GpuDisplayOptions{
                                      .object = _target, .alignment = std::move(alignment), .oval = false}));
    }

    // Returns nothing because the ASSERT macros need a void function; tests fetch the overlay with
    // `layer()` afterwards.
    void run(TutorialScript::Steps steps, int layout) {
        ASSERT_TRUE(engine().startScript(make<TutorialScript>("overlay_test", std::move(steps)), layout));
        ASSERT_TRUE(layer());
    }

    Ref<Quad> _target;
};

TEST_F(LessonOverlayTest, AStepShadesTheScreenButItsHoleAfterASecond) {
    run({shows()}, TutorialLayer::LAYOUT_NONE);
    const Ref<TutorialLayer> overlay = layer();
    // The arrow is there from the start, while the shade is still to come; both are checked before
    // any time passes.
    EXPECT_FALSE(overlay->maskVisible());
    ASSERT_EQ(overlay->placedArrows(), 1);
    const Ref<HintCursor> arrow = overlay->arrows().front();
    EXPECT_TRUE(arrow->visible());
    // For this target that is (700, 330).
    EXPECT_EQ(arrow->position(), (Point{TARGET.right(), TARGET.center().y}));

    // One second until the shade starts, and 300 ms for it to come in; the opacity must have
    // reached 1 by then.
    game().advance(1000 + 300);
    ASSERT_TRUE(overlay->maskVisible());
    EXPECT_TRUE(overlay->hitTestShade({100, 100}, true));
    EXPECT_FALSE(overlay->hitTestShade(TARGET.center(), true));
    EXPECT_DOUBLE_EQ(overlay->currentMask()->opacity(), 1);
    EXPECT_EQ(arrow->parent(), overlay->base());
    // The engine filters touches by object as well as by shade: the target of the running step is
    // let through, and another quad of the same scene is refused.
    EXPECT_TRUE(engine().enables(_target));
    const Ref<Quad> shaded = GpuStage::instance().sceneRoot()->addChild(make<Quad>(40, 40));
    shaded->setPosition(100, 100);
    EXPECT_FALSE(engine().enables(shaded));

    // Hiding the overlay must take the arrow and the mask along, and showing it must bring both
    // back, with no frame in between.
    overlay->setShown(false);
    EXPECT_FALSE(arrow->visible());
    EXPECT_FALSE(overlay->currentMask()->shown());
    overlay->setShown(true);
    EXPECT_TRUE(arrow->visible());
    EXPECT_TRUE(overlay->currentMask()->shown());

    // Closing this way disposes the overlay within the call and takes its base off the stage, with
    // no time advanced.
    engine().close(true);
    EXPECT_TRUE(overlay->disposed());
    EXPECT_FALSE(overlay->base()->parent());
}

// Two settings work together here: the step asks for the small picture button, and the script
// itself is marked as skipable.
TEST_F(LessonOverlayTest, TheSkipButtonOfAStepThatOnlyShowsTakesATapOverTheShade) {
    const auto step = make<TutorialStep>(
        "look", "Look at this!",
        make<GpuDisplayCondition>(GpuDisplayOptions{.object = _target, .alignment = "B", .oval = false}),
        TutorialStepOptions{.skipButtonType = std::string(TutorialStep::SKIP_PICTO)});
    ASSERT_TRUE(engine().startScript(
        make<TutorialScript>("overlay_test", TutorialScript::Steps{step}, TutorialScript::Options{.skipable = true}),
        TutorialLayer::LAYOUT_UPPER_LEFT));
    game().advance(2500);
    const Ref<TutorialLayer> overlay = layer();
    ASSERT_TRUE(overlay && overlay->maskVisible());
    const Ref<PassButton> skip = overlay->dialog()->skipSmall();
    ASSERT_TRUE(skip && skip->parent());
    const Point centre = referenceBounds(*skip).center();
    // The shade does cover the button's centre. Without this check the tap below could pass merely
    // because the button lay in a hole.
    ASSERT_TRUE(overlay->hitTestShade(centre, true));
    game().tap(centre);
    EXPECT_FALSE(engine().active());
}

TEST_F(LessonOverlayTest, AFreeStepShadesNothingAndIsPassedWithTheNextButton) {
    run({make<TutorialFreeStep>("free", "Play as you like.")}, TutorialLayer::LAYOUT_DEFAULT);
    const Ref<TutorialLayer> overlay = layer();
    ASSERT_TRUE(overlay->dialog());
    game().advance(1500);
    EXPECT_FALSE(overlay->hitTestShade({100, 100}, true));
    // After 1.5 seconds there is no next button yet; it comes, with the hand, by 2.5 seconds.
    EXPECT_FALSE(overlay->dialog()->next());

    game().advance(1000);
    ASSERT_TRUE(overlay->dialog()->next());
    ASSERT_TRUE(overlay->handCursor());
    // The event is dispatched on the button itself, so this checks what the button does and not
    // whether a touch can reach it.
    overlay->dialog()->next()->dispatch(ButtonEvent::TRIGGERED);
    EXPECT_FALSE(engine().active());
    // The dialog pops out, and the overlay goes with it.
    EXPECT_FALSE(overlay->disposed());
    game().advance(1000);
    EXPECT_TRUE(overlay->disposed());
}

TEST_F(LessonOverlayTest, TheEndOfStepNextButtonTakesTheHandAndATapOnItTakesTheCursorsAway) {
    run({make<TutorialFreeStep>("free", "Play as you like.")}, TutorialLayer::LAYOUT_DEFAULT);
    game().advance(2500);
    const Ref<TutorialLayer> overlay = layer();
    ASSERT_TRUE(overlay->handCursor());
    // Made visible by hand, so that the check further down can see the end-of-step button hide it.
    overlay->skipLabel()->setVisible(true);

    // As a popup shows it: laid out before it reaches the stage.
    const auto next = make<NextBtn>();
    // The position is set before the button joins the stage, and the hand has to land on the
    // button's final place.
    next->setPosition(500, 600);
    settingsContext().nativeStage->addChild(next);
    game().advance(100);
    const Point center = next->boundsIn(*settingsContext().nativeStage).center();
    ASSERT_GT(next->width(), 0) << "the button has its picture";
    const auto hand = dynamic_cast<HintCursor*>(overlay->handCursor());
    ASSERT_TRUE(hand);
    // A negative scale means that the hand is mirrored when it points at this button.
    EXPECT_EQ(hand->scaleX(), -1);
    EXPECT_EQ(hand->position(), center);
    EXPECT_FALSE(overlay->skipLabel()->visible());
    game().advance(1000);
    // Compares the object and not just its place: after another second it must be the same cursor,
    // not a new one made at the same point.
    EXPECT_EQ(overlay->handCursor(), hand) << "the hand stays on the button";

    game().tap(center);
    EXPECT_FALSE(overlay->handCursor());
    EXPECT_TRUE(engine().active()) << "the step goes on; only its cursors leave";
}

TEST_F(LessonOverlayTest, SwitchingLayoutsMakesOrKeepsTheDialog) {
    run({shows("")}, TutorialLayer::LAYOUT_PITCH_TOP);
    const Ref<TutorialLayer> overlay = layer();
    const Ref<DialogItem> mirrored = overlay->dialog();
    ASSERT_TRUE(mirrored);
    overlay->switchLayout(TutorialLayer::LAYOUT_OOL_BOTTOM);
    // These two layouts share a dialog, so the switch must keep the very same object.
    EXPECT_EQ(overlay->dialog(), mirrored);
    // Asking again for the layout already in use must leave it in place.
    overlay->switchLayout(TutorialLayer::LAYOUT_OOL_BOTTOM);
    EXPECT_EQ(overlay->layoutId(), TutorialLayer::LAYOUT_OOL_BOTTOM);
    overlay->switchLayout(TutorialLayer::LAYOUT_DEFAULT);
    // The default layout needs another dialog, so a different object has to come back.
    EXPECT_NE(overlay->dialog(), mirrored);
    overlay->switchLayout(TutorialLayer::LAYOUT_BIG_GRIDS);
    EXPECT_TRUE(overlay->dialog().as<TinyTutoDialog>());
    EXPECT_EQ(overlay->dialog()->position(), (Point{218, 95}));
    overlay->switchLayout(TutorialLayer::LAYOUT_NONE);
    EXPECT_FALSE(overlay->dialog());
    engine().close(true);
}

TEST_F(LessonOverlayTest, AKeyFrameOffersItsControlsAtOnceAndPassesByTime) {
    // The key frame lasts 500 ms. At 200 ms it is still running, and at 1600 ms in all the script
    // must stand at its second step, index 1.
    run({make<TutorialKeyFrame>("Wait a moment.", 500, nullptr, TutorialKeyFrame::Options{.skipable = false}), shows()},
        TutorialLayer::LAYOUT_DEFAULT);
    const Ref<TutorialLayer> overlay = layer();
    game().advance(200);
    // A timed step is not passed with the button.
    EXPECT_FALSE(overlay->dialog()->next());
    game().advance(1400);
    EXPECT_EQ(engine().currentStepIndex(), 1);
    engine().close(true);
}

// The first step lasts 200 ms, so at 250 ms the second has just begun and the shade still lies
// over its target. The first tap must be lost to the shade, and the same tap 1.5 seconds later
// must pass the step.
TEST_F(LessonOverlayTest, ATapThatTheShadeCaughtAtItsStartDoesNotPassAButtonStep) {
    // A lesson step that waits for the target to be tapped, after one that darkens the screen while it lasts.
    const auto tapped = make<GpuButtonCondition>(GpuButtonTarget{.button = _target},
                                                 GpuButtonOptions{.oval = false, .phase = TouchPhase::Ended});
    run({make<TutorialStep>("dark", "Wait.", make<TimeCondition>(200), TutorialStep::Options{.fadeToBlack = true}),
         make<TutorialStep>("tap", "Tap it!", tapped)},
        TutorialLayer::LAYOUT_PITCH_TOP);
    game().advance(250);
    ASSERT_EQ(engine().currentStepIndex(), 1);
    ASSERT_TRUE(layer()->hitTestShade(TARGET.center(), true));
    game().tap(TARGET.center());
    EXPECT_EQ(engine().currentStepIndex(), 1);

    game().advance(1500);
    ASSERT_FALSE(layer()->hitTestShade(TARGET.center(), true));
    game().tap(TARGET.center());
    // The tap step is the last one, so passing it ends the script.
    EXPECT_FALSE(engine().active());
}

TEST_F(LessonOverlayTest, AHoleInsideAnotherLeavesItsTargetOpen) {
    // As the selector's bonus card lesson does: an oval around the card's slot, and the card's own box inside it.
    const auto slot = make<GpuDisplayCondition>(
        GpuDisplayOptions{.object = _target, .border = TARGET.width, .oval = true, .clickable = true});
    const auto card = make<GpuButtonCondition>(GpuButtonTarget{.button = _target},
                                               GpuButtonOptions{.oval = false, .phase = TouchPhase::Ended});
    run({make<TutorialStep>("card", "Touch it!", make<CompositeCondition>(CompositeCondition::Conditions{slot, card}))},
        TutorialLayer::LAYOUT_NONE);
    game().advance(1300);
    ASSERT_TRUE(layer()->maskVisible());
    EXPECT_TRUE(layer()->hitTestShade({100, 100}, true));
    // Overlapping holes have to add up. If the inner one cancelled the outer, the centre at (650,
    // 330) would be shaded and the tap below would be lost.
    EXPECT_FALSE(layer()->hitTestShade(TARGET.center(), true));
    game().tap(TARGET.center());
    EXPECT_FALSE(engine().active());
}

}
}
