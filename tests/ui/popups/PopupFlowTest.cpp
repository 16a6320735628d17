/*
 * Runs popups through their whole lives on the test's own clock: intro, waiting, stacking, return
 * and outro, then the sequencer, the factory and timed notices. The fixture listens to the
 * manager's events and writes them as short words into one list, which a test empties whenever it
 * compares it. Tests step time with advance(), so the length of each wait decides which phase of
 * an animation the next call meets. Panel stands for flat panels, which stack on each other, and
 * Scene for popups that wait their turn in a queue.
 */
#include "lumo/messagebox/MessageBoxSequencer.h"
#include "support/PopupTest.h"
#include "support/Screenshot.h"
#include "ui/popups/TamselEventShield.h"
#include "ui/popups/TamselViewsStateHelper.h"
#include "ui/popups/factory/CanvasTamselMessageBoxFactory.h"
#include "ui/popups/factory/SmartTamselMessageBoxFormater.h"
#include "ui/popups/system/ClassicConfirmMessageBox.h"
#include "ui/popups/system/ClassicDummyMessageBox.h"
#include "ui/popups/system/ClassicErrorMessageBox.h"
#include "ui/popups/system/ClassicInfoNotification.h"
#include "ui/popups/system/ClassicPleaseWaitMessageBox.h"

namespace quarrow::tests {
namespace {

using namespace MBQDefinitions;
using namespace TamselMessageBoxTypes;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A flat panel with a close button.
struct Panel : ClassicInfoMessageBox {
    explicit Panel(const std::string& text = "Panel", int priority = 0)
        : ClassicInfoMessageBox(make<BaseContentFormater>(PopupContent{.description = text})) {
        // Set after the base constructor, which takes just the formater, and so before anything
        // can queue the popup.
        _priority = priority;
    }
};

/// Like the popups that end a step.
struct Scene final : ClassicEmptyMessageBox {
    // Lower numbers are shown earlier, as the tests of waiting popups show.
    explicit Scene(int priority = 0) { _priority = priority; }
    // Not being flat sends a scene down the queueing path: it waits for the popup before it
    // instead of stacking on it.
    bool isFlatPanel() const override { return false; }
    // A scene has no animation of its own, so it reports the end of its intro as soon as the
    // background is there. Without this call nothing in this class would end the intro.
    void onOpaqueBgDisplayed() override { onIntroComplete(); }
    // The same for the outro: the scene counts as gone once the background has left.
    void onOpaqueBgHidden() override { onOutroComplete(); }
};

class PopupFlowTest : public PopupTest {
protected:
    // Subscribes before any test body runs, so a test's first popup is recorded from its first
    // event.
    PopupFlowTest() {
        using E = MessageBoxManagerEvent;
        for (const auto& type : {E::EVENT_MSGBOX_ADDED, E::EVENT_MSGBOX_DISPLAYING, E::EVENT_MSGBOX_DISPLAYED,
                                 E::EVENT_MSGBOX_REMOVED, E::EVENT_MSGBOX_NO_MORE}) {
            // The type is captured by value because the listener outlives the loop that the
            // reference belongs to.
            manager().on(type, owner(), [this, type](const E& event) {
                // Cuts the 13 characters of the common prefix by length, so
                // "mbman_msgbox_displayed" is recorded as "displayed".
                const std::string name(type.name().substr(std::string_view("mbman_msgbox_").size()));
                // An event without a popup concerns a queue, so the queue's number is added, as in
                // "no_more 100".
                _traffic.push_back(event.msgbox ? name : name + " " + std::to_string(event.queueId));
            });
        }
    }

    // Hands over the list and leaves an empty one, so that the next comparison sees just what
    // happened since.
    std::vector<std::string> takeTraffic() { return std::exchange(_traffic, {}); }
    // All three are needed: a displayed popup can be stealthed under a stacked panel or invisible
    // because its queue is hidden.
    static bool onShow(const Ref<IMessageBox>& popup) {
        return popup->displayed() && !popup->stealthed() && popup->visible();
    }

    // Hiding only starts the outro, or is remembered until the intro ends; the wait lets it run
    // out.
    void close(const Ref<IMessageBox>& popup) {
        popup->hide();
        advance(TRANSITION_MS);
    }

    void swipe(Point from, double distance) {
        InputRouter& input = InputRouter::instance();
        input.press(from);
        // Moves in sixteen equal steps with a frame after each, as a finger would: a distance of
        // -256 goes 16 pixels to the left per frame. The last step reaches the full distance,
        // where the release follows.
        for (int step = 1; step <= 16; ++step) {
            input.move(from + Point{distance * step / 16, 0});
            advanceFrames(1);
        }
        input.release(from + Point{distance, 0});
        // Long enough for the panel either to leave or to slide back to its place.
        advance(TRANSITION_MS);
    }

    /// With panels for the bank and the purchase result.
    Ref<CanvasTamselMessageBoxFactory> makeFactory() {
        // The factory is tied to the screens, which is how a request dispatched on them reaches it
        // later on.
        auto factory = make<CanvasTamselMessageBoxFactory>(&screens());
        for (const std::string_view type : {TYPE_BANK, TYPE_PURCHASE_SUCCESS}) {
            // The builder ignores its argument, so tests can pass nullptr for these two types.
            // Each call makes a new panel, as a popup can be displayed just once.
            factory->registerType<Object>(type, [](const auto&) { return make<Panel>(); });
        }
        return factory;
    }

private:
    // Oldest first. The listeners of the constructor append to it and takeTraffic() empties it.
    std::vector<std::string> _traffic;
};

TEST_F(PopupFlowTest, APopupLivesOnceAndLeavesNothingBehind) {
    const auto panel = make<Panel>();
    EXPECT_TRUE(panel->display(MBQ_SHOP));
    // A popup that is already in the manager is refused, and the refusal leaves it where it was.
    EXPECT_FALSE(panel->display());
    // The shop queue was asked for, but a flat panel goes to the panel queue.
    EXPECT_EQ(panel->queueId(), MBQ_PANEL_MB);
    // The screens are held through the intro and let go at its end.
    EXPECT_TRUE(screens().suspended);
    advance(TRANSITION_MS);
    EXPECT_FALSE(screens().suspended);
    // "displaying" comes before "added": with nothing in its way the popup starts its intro while
    // it is being added.
    EXPECT_THAT(takeTraffic(), ElementsAre("displaying", "added", "displayed"));

    tap(panel->element("closeButton").as<DisplayObject>());
    // The tap has already started the outro, so a second request to hide is refused.
    EXPECT_FALSE(panel->hide());
    advance(TRANSITION_MS);
    EXPECT_TRUE(panel->hidden() && panel->disposed());
    // With no popup left, every queue reports that it is empty. The number 4 is the panel queue:
    // it is missing from the same list below, where another panel is still open.
    EXPECT_THAT(takeTraffic(),
                ElementsAre("removed", "no_more 0", "no_more 1", "no_more 2", "no_more 3", "no_more 100", "no_more 4"));
    EXPECT_EQ(TamselEventShield::instance().count(), 0);
    EXPECT_EQ(settingsContext().nativeStage->numChildren(), 1);
    // Popups enter the root through display(), and adding one by hand is an error.
    EXPECT_THROW(manager().defaultRoot()->addChild(make<Panel>()), IllegalOperationError);
}

TEST_F(PopupFlowTest, EveryKindShieldsTheScreenFromItsFirstFrame) {
    const MessageBoxes popups{make<Panel>(), make<Scene>(), make<ClassicConfirmMessageBox>(nullptr),
                              make<ClassicPleaseWaitMessageBox>(), make<ClassicDummyMessageBox>()};
    for (const Ref<IMessageBox>& popup : popups) {
        popup->display();
        // The taps come once early, 250 ms after display(), and once more after a further full
        // transition.
        for (const double wait : {250.0, TRANSITION_MS}) {
            advance(wait);
            tap({512, 384});
            tap({900, 60});
        }
        EXPECT_EQ(screens().presses, 0) << popup->className();
        close(popup);
    }
    // The same tap gets through when no popup is left, which shows that the zeros above came from
    // the shield and not from a tap that hits nothing.
    tap({512, 384});
    EXPECT_EQ(screens().presses, 1);
}

TEST_F(PopupFlowTest, WaitingPopupsShowByPriorityAndThenInOrderOfArrival) {
    const auto first = show(make<Scene>());
    // The first scene holds the queue, so these three have to wait. The lower number goes first
    // and equal ones keep their order: 450, 450, 6500, which is index 1, 2, 0.
    const MessageBoxes waiting{make<Scene>(6500), make<Scene>(450), make<Scene>(450)};
    for (const Ref<IMessageBox>& popup : waiting) {
        popup->display();
    }
    close(first);
    for (const int index : {1, 2, 0}) {
        // Gives the next scene time to finish its intro before it is checked and closed.
        advance(TRANSITION_MS);
        EXPECT_THAT(manager().displayedMessageBoxes(), ElementsAre(waiting[index]));
        close(waiting[index]);
    }
}

TEST_F(PopupFlowTest, AHigherQueueStaysAboveAndDoesNotWaitForALowerOne) {
    const auto high = make<Scene>();
    const auto low = make<Scene>();
    high->display(MBQ_SECONDARY_MB);
    low->display(MBQ_CONFIRM);
    // Both are on the stage at once. The one displayed later lies below, because the queue decides
    // the depth and not the order of the calls.
    EXPECT_THAT(manager().defaultRoot()->children(), ElementsAre(low, high));
}

TEST_F(PopupFlowTest, HidingDuringTheIntroLetsItFinish) {
    const auto panel = make<Panel>();
    panel->display();
    // The request is accepted but kept until the intro is over: 300 ms later the panel is still on
    // its way in.
    EXPECT_TRUE(panel->hide());
    advance(300);
    EXPECT_TRUE(panel->displaying());
    advance(TRANSITION_MS);
    EXPECT_TRUE(panel->hidden());
}

TEST_F(PopupFlowTest, FlatPanelsStackHideTheOtherQueuesAndComeBackInReverse) {
    const auto scene = show(make<Scene>(), MBQ_CONFIRM);
    const auto first = show(make<Panel>());
    const auto second = show(make<Panel>());
    const auto third = show(make<Panel>());
    // A flat panel hides the other queues, though the scene itself stays open.
    EXPECT_FALSE(scene->visible());
    EXPECT_THAT(manager().displayedFlatPanels(), ElementsAre(third));
    close(third);
    EXPECT_THAT(manager().displayedFlatPanels(), ElementsAre(second));
    close(second);
    // One text is left on the stage, that of the first panel, so the closed ones took theirs with
    // them.
    EXPECT_THAT(textsIn(&ClassicStage::instance()), ElementsAre("Panel"));
    // The scene returns when the last panel has gone, not when the stack merely gets shorter.
    EXPECT_FALSE(scene->visible());
    close(first);
    EXPECT_TRUE(onShow(scene));
}

TEST_F(PopupFlowTest, AStackedPanelIsOnlyAnnouncedWhenItLeaves) {
    show(make<Panel>());
    // Drops the first panel's own events, so that the lists below hold what the second one causes.
    takeTraffic();
    const auto second = show(make<Panel>());
    EXPECT_THAT(takeTraffic(), IsEmpty());
    close(second);
    // The closing "displayed" belongs to the first panel, which has come back.
    EXPECT_THAT(takeTraffic(),
                ElementsAre("removed", "no_more 0", "no_more 1", "no_more 2", "no_more 3", "no_more 100", "displayed"));
}

TEST_F(PopupFlowTest, APanelAskedForDuringAnIntroWaitsAndThenStacks) {
    const auto first = make<Panel>();
    first->display();
    // Still within the first panel's intro, which must not be cut short by the second.
    advance(200);
    const auto second = make<Panel>();
    second->display();
    EXPECT_TRUE(second->waiting());
    // One transition for the rest of the first intro and one for the second panel's own.
    advance(2 * TRANSITION_MS);
    EXPECT_TRUE(first->stealthed());
    EXPECT_TRUE(onShow(second));
    close(second);
    EXPECT_TRUE(onShow(first));
}

TEST_F(PopupFlowTest, APanelAskedForDuringAReturnIsShown) {
    const auto first = show(make<Panel>());
    show(make<Panel>())->hide();
    // By now the upper panel has left and the first is on its way back, which the next line makes
    // sure of.
    advance(650);
    ASSERT_FALSE(first->stealthed());
    const auto third = show(make<Panel>());
    advance(TRANSITION_MS);
    EXPECT_TRUE(first->stealthed());
    EXPECT_TRUE(onShow(third));
}

TEST_F(PopupFlowTest, APanelCanBeHiddenAsItStartsToReturn) {
    const auto first = show(make<Panel>());
    const auto second = show(make<Panel>());
    // Asks the first panel to hide from inside the event that also brings it back, so the request
    // meets it at the very start of its return.
    second->events().addEventListener(MessageBoxEvent::EVENT_MSGBOX_HIDDEN, owner(), [&] { first->hide(); });
    close(second);
    EXPECT_EQ(manager().messageBoxCount(), 0);
}

TEST_F(PopupFlowTest, TheErrorPopupWaitsForNoIntroAndStaysOnTop) {
    // Leaves a panel in mid-intro, for which any other popup would have to wait.
    make<Panel>()->display();
    const auto error = make<ClassicErrorMessageBox>();
    error->DisplayError(BaseError("broken"));
    EXPECT_TRUE(error->inIntro());
    // Even a child added to the root afterwards ends up below the error.
    manager().defaultRoot()->addChild(make<Sprite>());
    EXPECT_EQ(manager().defaultRoot()->children().back(), error);
}

TEST_F(PopupFlowTest, ALeftSwipeOfAQuarterScreenClosesAPanelWithACloseButton) {
    const auto panel = show(make<Panel>());
    // The text's place shows whether the panel slid back fully after a swipe that was not enough.
    const Point text = fieldsIn(panel).at(0)->globalBounds().center();
    // One pixel short of 256, a quarter of the 1024 wide stage; far enough but to the right; and
    // hardly a swipe at all.
    for (const double distance : {-255, 400, -10}) {
        swipe({600, 100}, distance);
        ASSERT_TRUE(onShow(panel)) << distance;
        EXPECT_EQ(fieldsIn(panel).at(0)->globalBounds().center(), text);
    }
    // Exactly a quarter is enough, and the swipe may start on the panel's text.
    swipe(text, -256);
    EXPECT_TRUE(panel->hidden());

    const auto question = show(make<ClassicConfirmMessageBox>(nullptr));
    // Well past a quarter, yet a question has to be answered and stays.
    swipe({600, 100}, -400);
    EXPECT_TRUE(onShow(question));
}

TEST_F(PopupFlowTest, TheSequencerWaitsForItsLockAndForOtherPopups) {
    IMessageBoxSequencer& sequencer = *manager().sequencer();
    sequencer.setLocked(true);
    // While locked, the sequencer reports a popup even though it holds none.
    EXPECT_TRUE(sequencer.hasMessageBox());
    const MessageBoxes held{make<Panel>("a", 6500), make<Panel>("b", 450), make<Panel>("c", 5500), make<Panel>("d")};
    for (const Ref<IMessageBox>& popup : held) {
        popup->sequence();
    }
    // "d" has the default priority of 0 and is displayed despite the lock, so three remain held.
    close(held[3]);
    EXPECT_EQ(sequencer.heldMessageBoxes().size(), 3u);

    const auto other = show(make<Scene>());
    sequencer.setLocked(false);
    advance(TRANSITION_MS);
    // Unlocking is not enough: the one popup here is still the scene, and the held ones wait for
    // it to leave.
    EXPECT_EQ(manager().messageBoxCount(), 1);
    close(other);
    // By priority again: 450, 5500, 6500. Each close lets the next one out.
    for (const int index : {1, 2, 0}) {
        EXPECT_THAT(manager().messageBoxes(), ElementsAre(held[index]));
        close(held[index]);
    }
    EXPECT_FALSE(sequencer.hasMessageBox());
}

TEST_F(PopupFlowTest, AFlatPanelFrostsTheScreenAndTheSidePanelStaysAway) {
    const auto side = GpuStage::instance().addChild(make<Quad>(100, 768, 0xFF0000));
    TamselViewsStateHelper::sidePanelRoot() = side;
    const auto panel = show(make<Panel>());
    // Adding the side panel while a flat panel is open must not bring it back; it stays without a
    // parent until the panel closes.
    GpuStage::instance().addChild(side);
    EXPECT_FALSE(side->parent());

    // With the scene hidden, the pixel read next can only come from the frosted picture.
    GpuStage::instance().sceneRoot()->setVisible(false);
    EXPECT_THAT(Screenshot().at(50, 50), IsColor(0x6E83AC));
    close(panel);
    EXPECT_FALSE(manager().screenshot()->image->parent());
    EXPECT_EQ(GpuStage::instance().children().back(), side);
}

TEST_F(PopupFlowTest, TheOtherQueuesComeBackAfterAPurchaseHoweverLongItTakes) {
    const auto factory = makeFactory();
    // The result arrives at different moments of the throbber's intro and of the bank's outro, and
    // also long after both.
    for (const double storeMs : {0, 300, 700, 3000}) {
        for (const bool bankCloses : {false, true}) {
            const auto bank = factory->createAndDisplayMessageBox(TYPE_BANK, nullptr);
            advance(TRANSITION_MS);
            // The time-out of 10 seconds is longer than the longest store wait, so it is the
            // factory that closes the throbber and not the clock.
            factory->createAndDisplayMessageBox(TYPE_THROBBER, make<PleaseWaitAdapter>(10'000));
            if (bankCloses) {
                bank->hide();
            }
            advance(storeMs);
            const auto result = factory->createAndDisplayMessageBox(TYPE_PURCHASE_SUCCESS, nullptr);
            advance(2 * TRANSITION_MS);
            ASSERT_TRUE(onShow(result)) << storeMs << ' ' << bankCloses;
            EXPECT_FALSE(manager().hasMessageBoxOfType<ClassicPleaseWaitMessageBox>());
            close(result);
            // The bank may be hidden already, in which case this just lets time pass.
            close(bank);
            ASSERT_EQ(manager().messageBoxCount(), 0);
            ASSERT_TRUE(manager().getQueueVisibility(MBQ_CONFIRM)) << storeMs << ' ' << bankCloses;
        }
    }
}

TEST_F(PopupFlowTest, TheFactoryClosesTheThrobberThatReplacedAnother) {
    const auto factory = makeFactory();
    const auto first = factory->createAndDisplayMessageBox(TYPE_THROBBER, make<PleaseWaitAdapter>());
    advance(TRANSITION_MS);
    const auto second = factory->createAndDisplayMessageBox(TYPE_THROBBER, make<PleaseWaitAdapter>());
    advance(2 * TRANSITION_MS);
    EXPECT_TRUE(first->hidden() && second->displayed());
    // The factory has to keep track of the second throbber although the first one left later than
    // the second was asked for.
    factory->createAndDisplayMessageBox(TYPE_BANK, nullptr);
    advance(TRANSITION_MS);
    EXPECT_TRUE(second->hidden());
}

TEST_F(PopupFlowTest, TheFactoryAnswersEventsAndReportsTimeOuts) {
    const auto factory = makeFactory();
    std::vector<bool> timedOut;
    // Called when a popup leaves. Each request passes the same note, so the answers add up in
    // order.
    const MessageBoxCleanup note{owner(), [&](const MessageBoxEvent& event) {
                                     timedOut.push_back(event.msgbox.as<ClassicPleaseWaitMessageBox>()->hasTimeouted());
                                 }};
    const auto request = [&](std::string_view type) {
        screens().dispatch(DisplayMessageBoxEvent::EVENT_DISPLAY_MESSAGEBOX,
                           {type, make<PleaseWaitAdapter>(2000), note});
    };
    request(TYPE_THROBBER);
    advance(3000);
    request(TYPE_THROBBER);
    // Closed by hand before its 2000 ms are over, so this one reports no time-out, unlike the
    // first, which ran for 3000.
    manager().hideAllThrobbers();
    advance(3000);
    // No builder is registered for this type: the request is logged as a problem and the note is
    // not called, so the list keeps two entries.
    request(TYPE_CONFIRM);
    advance(100);
    EXPECT_THAT(timedOut, ElementsAre(true, false));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Unkown MB type: tconfirm")));
    // An argument of the wrong class is refused with an error rather than ignored.
    EXPECT_THROW(factory->createMessageBox(TYPE_THROBBER, make<Sprite>()), Error);
}

TEST_F(PopupFlowTest, ANoticeGoesAtATapOrAfterItsDelay) {
    const auto left = show(make<ClassicInfoNotification>("Locked", 3000));
    // Pins the end to a window of 200 ms: the notice is still up 2200 ms after show() and is
    // leaving at 2400.
    advance(2200);
    EXPECT_TRUE(left->displayed());
    advance(200);
    EXPECT_TRUE(left->hiding());
    advance(TRANSITION_MS);

    const auto tapped = show(make<ClassicInfoNotification>("Locked", 3000));
    tapText("Locked");
    // Checked right after the tap, long before the delay could have ended the notice.
    EXPECT_TRUE(tapped->hiding());
}

}
}
