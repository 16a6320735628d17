/*
 * Sends touches at stage positions to real buttons and counters and checks what they trigger, play
 * and show. The fixture puts up one bare screen, and a single root listener adds up the triggers
 * of whichever buttons a test places on it. Sounds are collected by takeSounds(), the second way
 * to tell an accepted touch from a refused one. Later tests replace the tutorial gate or hook a
 * counter's request to see what a tap asks for.
 */
#include "domain/persistence/MobileWsSerializer.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/tutorial/TutorialGate.h"
#include "lumo/context/events/StoreEvents.h"
#include "platform/input/InputRouter.h"
#include "support/ScreenTest.h"
#include "ui/popups/TamselMessageBoxManager.h"
#include "ui/resources/ResX.h"
#include "ui/widgets/SPButton.h"
#include "ui/widgets/SagaButton.h"
#include "ui/widgets/counters/MenuHpCounter.h"
#include "ui/widgets/counters/MenuPpCounter.h"

namespace quarrow::tests {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::UnorderedElementsAre;

struct StageScreen : Screen {
    StageScreen() { _packageIds = {"font_commons_lite"}; }
};

class ButtonTest : public ScreenTest {
protected:
    // The context has to be started before a screen can be shown on it. The listener sits on the
    // root, so the count does not say which button fired.
    ButtonTest() {
        startContext();
        screen = showScreens<StageScreen>();
        root().on(ButtonEvent::TRIGGERED, owner(), [this] { ++triggers; });
    }

    static InputRouter& input() { return InputRouter::instance(); }
    // Compares textures, so it holds only for buttons made from "button_plus", as addButton()
    // makes them.
    static bool isDown(const Ref<PictoButton>& button) {
        return button->image()->texture() == ResX::instance().getTexture("button_plus_pressed");
    }

    /// 28 by 28.
    Ref<PictoButton> addButton(Point position, double tolerance = 0) {
        return place<PictoButton>(*screen, position, "button_plus",
                                  PictoOptions{.sound = "ButtonPressed", .touchTolerance = tolerance});
    }

    // Members are initialised in order of declaration: the serializer must stay above the store
    // that is built from it, and both exist before the constructor body starts the context.
    Ref<MobileWsSerializer> serializer = make<MobileWsSerializer>();
    Ref<TamselDataStore> dataStore = make<TamselDataStore>(serializer);
    Weak<Screen> screen;
    int triggers = 0;
};

// The button covers 100 to 128 both ways. The sound belongs to the press, before it is known
// whether the touch will count; sliding out to 200 lifts the button, and letting go there triggers
// nothing. A selected button ignores even a clean tap.
TEST_F(ButtonTest, TriggersOnlyWhenReleasedInside) {
    const auto button = addButton({100, 100});
    input().press({110, 110});
    EXPECT_TRUE(isDown(button));
    EXPECT_THAT(takeSounds(), ElementsAre(EndsWith("ButtonPressed")));
    input().move({200, 110});
    EXPECT_FALSE(isDown(button));
    input().release({200, 110});
    EXPECT_EQ(triggers, 0);

    tap(button);
    EXPECT_EQ(triggers, 1);
    button->setSelected(true);
    tap(button);
    EXPECT_EQ(triggers, 1);
}

// Each finger goes down and up inside its own button, yet neither counts. The manager still holds
// the first button afterwards, and the next tap by one finger both works and clears it out.
TEST_F(ButtonTest, ASecondFingerHoldsEveryButtonBack) {
    const auto first = addButton({100, 100});
    const auto second = addButton({200, 100});
    input().press({110, 110}, 0);
    input().press({210, 110}, 1);
    input().release({110, 110}, 0);
    input().release({210, 110}, 1);
    EXPECT_EQ(triggers, 0);
    EXPECT_TRUE(ButtonManager::instance().has(first));

    tap(second);
    EXPECT_EQ(triggers, 1);
    EXPECT_FALSE(ButtonManager::instance().has(first));
}

// With a tolerance the press itself triggers and the release adds nothing. The button starts at
// 100, so 85 is 15 away and within the 20, while 70 is 30 away. The pressed look ends within 50 ms
// although the finger is still down.
TEST_F(ButtonTest, AToleranceTriggersOnThePressAlsoAtTheCentreOfASmallButton) {
    const auto button = addButton({100, 100}, 20);
    for (const auto& [x, hits] : {std::pair{114.0, 1}, {85.0, 1}, {70.0, 0}}) {
        triggers = 0;
        // The first case touches the exact centre, 100 + 28 / 2 = 114. There the corners of the
        // grown area, at 94 and 134, all miss the button, so probing corners alone would lose the
        // touch.
        input().press({x, x == 114 ? 114.0 : 105.0});
        EXPECT_EQ(triggers, hits) << x;
        EXPECT_EQ(isDown(button), hits == 1);
        advance(50);
        EXPECT_FALSE(isDown(button));
        input().release({x, 114});
        EXPECT_EQ(triggers, hits);
    }
}

TEST_F(ButtonTest, UnevenMarginsGrowEachSideByItsOwn) {
    const auto target = make<Quad>(40, 40);
    const auto hits = [&](Point point) {
        const auto hit = [&](Point probe) { return target->hitTest(probe, true); };
        // The first margin is the left one and the third the right: on a 40 wide target, -8 and 41
        // hit while -9 and 43 miss. The other two are both 15, so their order does not show here.
        return static_cast<bool>(ButtonManager::hitTestExpendedRect(hit, point, {8, 15, 2, 15}));
    };
    EXPECT_TRUE(hits({-8, 20}) && hits({41, 20}) && hits({20, -15}));
    EXPECT_FALSE(hits({-9, 20}) || hits({43, 20}) || hits({20, -16}));

    // A target smaller than the margins lies between every corner: a touch on it still hits it.
    const auto dot = make<Quad>(6, 6);
    // From the point 3, 3 the corners lie at -5 and 11 across, both outside the 6 wide dot. At 3,
    // 30 even the nearest probe is at 15, so the touch misses.
    const auto hitsDot = [&](Point point) {
        const auto hit = [&](Point probe) { return dot->hitTest(probe, true); };
        return static_cast<bool>(ButtonManager::hitTestExpendedRect(hit, point, {8, 15, 8, 15}));
    };
    EXPECT_TRUE(hitsDot({3, 3}));
    EXPECT_FALSE(hitsDot({3, 30}));
}

// The gate is replaced for the running context before the tap. A refused tap is silent as well,
// and alwaysAllowed takes effect on an existing button without rebuilding it.
TEST_F(ButtonTest, TheTutorialSilencesAllButTheAlwaysAllowed) {
    struct ClosedGate : TutorialGate {
        bool isButtonAllowed(const Ref<DisplayObject>&) const override { return false; }
    };
    Runtime::emplace<TutorialGate, ClosedGate>();
    const auto button = addButton({100, 100});
    tap(button);
    EXPECT_EQ(triggers, 0);
    EXPECT_THAT(takeSounds(), ElementsAre());
    button->alwaysAllowed = true;
    tap(button);
    EXPECT_EQ(triggers, 1);
}

// Unlike the picture button, these fire even when the finger is let go far away. A disabled
// SagaButton still triggers and differs in its sound. The expected texts also pin the letter case:
// one kind shows capitals, the other turns "Done" into "done".
TEST_F(ButtonTest, TextButtonsFireWhereverTheyAreReleased) {
    const auto big = place<SagaButton>(*screen, {100, 100}, "Remove ads", 300);
    big->setEnabled(false);
    EXPECT_EQ(big->width(), 300);
    EXPECT_THAT(textsIn(big), ElementsAre("REMOVE ADS"));
    input().press({105, 130});
    input().release({900, 700});
    EXPECT_EQ(triggers, 1);
    EXPECT_THAT(takeSounds(), ElementsAre(EndsWith("ButtonDisabled")));

    const auto small = place<SPButton>(*screen, {100, 300}, "Buy!", 75, SPButton::BUY);
    small->onClick = {owner(), [&](const Ref<SPButton>& button) { button->setText("Done"); }};
    tap(small);
    EXPECT_THAT(textsIn(small), ElementsAre("done"));
    EXPECT_THAT(takeSounds(), ElementsAre());
}

TEST_F(ButtonTest, TheLivesCounterOpensTheRefillWhileItsPlusIsEnabled) {
    std::vector<int> asked;
    // The handler is installed before any tap and copies both numbers, so an empty list afterwards
    // means that it was not called.
    MenuHpCounter::Refill::instance().show = {owner(), [&](int lives, int maximum) { asked = {lives, maximum}; }};
    const auto counter = place<MenuHpCounter>(*screen, {100, 100});
    counter->setVisible(true);
    // Being visible is not enough: the counter shows no text until its values have been set.
    EXPECT_THAT(textsIn(counter), ElementsAre());
    counter->setValueMax(5);
    counter->setValue(0);
    counter->setInfoText("04:59");
    EXPECT_THAT(textsIn(counter), UnorderedElementsAre("0", "04:59"));

    // A disabled plus answers with a sound but does not ask. The first tap finds the button by
    // path and the second by its accessor. Once enabled, it passes on the current value and the
    // maximum, 0 and 5.
    counter->setRefillButtonEnabled(false);
    tap(getElementById(counter, "tutoButton").as<DisplayObject>());
    EXPECT_THAT(asked, ElementsAre());
    EXPECT_THAT(takeSounds(), ElementsAre(EndsWith("ButtonDisabled")));
    counter->setRefillButtonEnabled(true);
    tap(counter->tutoButton());
    EXPECT_THAT(asked, ElementsAre(0, 5));
}

// With the 9999 given at construction, a value of 9997 leaves room for 2 and the tap asks for
// nothing, while 9996 leaves room for 3 and it does. A second tap is swallowed until the message
// box manager reports that no box is left; the test sends that event itself, as no shop is opened
// here.
TEST_F(ButtonTest, TheGemsCounterAsksForTheBankOnceAtATime) {
    int requests = 0;
    root().on(GameEvent::DISPLAY_PP_SHOP, owner(), [&] { ++requests; });
    const auto counter = place<MenuPpCounter>(*screen, {100, 100}, true, false, 9999);
    counter->setVisible(true);
    counter->setValue(9997);
    tap(counter->tutoButton());
    EXPECT_EQ(requests, 0);

    counter->setValue(9996);
    tap(counter->tutoButton());
    tap(counter->tutoButton());
    EXPECT_EQ(requests, 1);
    TamselMessageBoxManager::instance().dispatch(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, {});
    tap(counter->tutoButton());
    EXPECT_EQ(requests, 2);
}

}
}
