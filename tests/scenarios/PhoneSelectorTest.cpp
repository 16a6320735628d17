#include "domain/persistence/TamselDataStore.h"
#include "domain/progress/BonusProgressCache.h"
#include "features/phone/SmartGameController.h"
#include "features/phone/SmartGridScreen.h"
#include "features/phone/SmartProgressController.h"
#include "features/phone/SmartSelectorScreen.h"
#include "features/phone/SmartSideIcon.h"
#include "features/phone/popups/SmartConfirmMessageBox.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/overlay/TutorialLayer.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Context.h"
#include "support/PhoneScenario.h"
#include "ui/resources/ResX.h"
#include "ui/screens/ScreenController.h"

namespace quarrow {
namespace {

/// The middle of the level frame's band.
constexpr Point FRAME_MIDDLE{320, 400};

class PhoneSelectorTest : public PhoneScenario {
protected:
    void drag(double distance) {
        game().press(FRAME_MIDDLE);
        game().move(FRAME_MIDDLE + Point{distance / 2, 0});
        game().move(FRAME_MIDDLE + Point{distance, 0});
        game().release(FRAME_MIDDLE + Point{distance, 0});
        game().advance(1000);
    }

    bool tapStartsAGrid() { return tapLevel(0); }
};

// A drag that bounces back used to leave the levels out of reach, and the next tap was lost.
TEST_F(PhoneSelectorTest, LevelsTakeATapAfterABounce) {
    for (const double distance : {20.0, 32.0, 60.0}) {
        SCOPED_TRACE(distance);
        launchToSelector();
        // 60 px to the right would go before the first page.
        drag(distance);
        EXPECT_EQ(selector().currentPageIndex(), 0);
        EXPECT_TRUE(selector().buttonsContainer()->touchable());
        EXPECT_TRUE(tapStartsAGrid());
        game().reboot();
    }
}

TEST_F(PhoneSelectorTest, ASwipeOfThirtyThreePixelsChangesPage) {
    launchToSelector(LEVELS_A_PAGE);
    ASSERT_EQ(selector().currentPageIndex(), 1);
    drag(33);
    game().advance(SETTLE_MS);
    EXPECT_EQ(selector().currentPageIndex(), 0);
    EXPECT_TRUE(selector().buttonsContainer()->touchable());
    drag(-33);
    game().advance(SETTLE_MS);
    EXPECT_EQ(selector().currentPageIndex(), 1);
}

TEST_F(PhoneSelectorTest, ALockedPageNamesTheEpisodeToFinish) {
    launchToSelector(LEVELS_A_PAGE);
    for (const auto& [page, text] :
         {std::pair{2, "This Episode is still locked. To unlock it, finish Episode #2."},
          std::pair{3, "This Episode is still locked, to have access, unlock the Episode #3 to begin with."}}) {
        SCOPED_TRACE(page);
        game().tap(selector().selectorView()->navRightArrow()->globalBounds().center());
        game().advance(SETTLE_MS);
        ASSERT_EQ(selector().currentPageIndex(), page);
        ASSERT_TRUE(selector().lockButton()->visible());
        game().tap(selector().lockButton()->button()->globalBounds().center());
        game().advance(SETTLE_MS);
        const auto popup = MessageBoxManager::instance().getMessageBoxOfType<SmartConfirmMessageBox>();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->request()->description(), text);
        EXPECT_EQ(popup->request()->title(), "EPISODE #" + std::to_string(page + 1) + " LOCKED");
        tapButton("CONTINUE");
        EXPECT_FALSE(MessageBoxManager::instance().getMessageBoxOfType<SmartConfirmMessageBox>());
    }
}

TEST_F(PhoneSelectorTest, TheFirstLockedPageTeachesThePadlockOnce) {
    launchToSelector(LEVELS_A_PAGE);
    game().tap(selector().selectorView()->navRightArrow()->globalBounds().center());
    game().advance(SETTLE_MS);
    ASSERT_EQ(selector().currentPageIndex(), 2);
    TutorialController& engine = TutorialController::instance();
    ASSERT_TRUE(engine.active());
    EXPECT_EQ(engine.currentStep()->message(),
              "This Episode is still locked. Tap the padlock to learn how to unlock it!");
    EXPECT_EQ(engine.tutoLayer()->layoutId(), TutorialLayer::LAYOUT_SMART_EMPTY);
    EXPECT_EQ(TamselDataStore::instance().bonusTutoStage(), TamselDataStore::BT_STEP_LOCK);
    game().tap(selector().lockButton()->button()->globalBounds().center());
    game().advance(SETTLE_MS);
    EXPECT_FALSE(engine.active());
}

// The shared empty texture used to be released by the frosted band on a blur reset.
TEST_F(PhoneSelectorTest, ABlurResetKeepsTheSharedEmptyTexture) {
    launchToSelector();
    const Ref<Texture> empty = ResX::createEmptyTexture();
    for (int reset = 0; reset < 2; ++reset) {
        ScreenController::current()->dispatcher()->dispatch(GameEvent::BLUR_RESET);
    }
    EXPECT_FALSE(empty->disposed());
    EXPECT_EQ(ResX::createEmptyTexture(), empty);
    tapStartsAGrid();
    ScreenController::current()->dispatcher()->dispatch(GameEvent::BLUR_RESET);
    ScreenController::current()->dispatcher()->dispatch(GameEvent::BLUR_RESET);
    EXPECT_FALSE(empty->disposed());
}
TEST_F(PhoneSelectorTest, TheOfferIconTakesTheCornerWithItsDiscount) {
    launchToSelector();
    const auto icon = make<SmartSideIcon>(3, "icon_promo_generic", 40, Callback<Ref<SideIcon>>{}, Point{50, 50});
    const Rect box = icon->iconContainer()->childAt(0)->bounds();
    EXPECT_EQ(icon->iconContainer()->position(), (Point{640 - box.width, 960 - box.height - 111}));
    EXPECT_GT(icon->label()->numChildren(), 0);
    EXPECT_GT(icon->percent()->numChildren(), 0);
    EXPECT_FALSE(icon->visible());
    icon->playIntoAnim();
    EXPECT_TRUE(icon->visible());
    EXPECT_DOUBLE_EQ(icon->x(), 740);
    game().advance(500);
    EXPECT_DOUBLE_EQ(icon->x(), 0);

    const auto noAds = make<SmartSideIcon>(4, "icon_cm_noads", -1, Callback<Ref<SideIcon>>{}, Point{}, false);
    EXPECT_EQ(noAds->label()->numChildren(), 0);
    EXPECT_EQ(noAds->percent()->numChildren(), 0);
    EXPECT_FALSE(noAds->selected());
}

}
}
