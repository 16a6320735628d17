#include "domain/persistence/TamselDataStore.h"
#include "domain/player/BoostersInventory.h"
#include "domain/progress/BonusProgressCache.h"
#include "domain/progress/MapProgressSession.h"
#include "domain/tutorial/TutorialState.h"
#include "drive/GridLook.h"
#include "features/ads/ClassicNoAdsOfferMessageBox.h"
#include "features/offers/ClassicStarterPackLandingMessageBox.h"
#include "features/offers/OffersCondition.h"
#include "features/phone/CloudsAnimation.h"
#include "features/phone/SmartGameController.h"
#include "features/phone/SmartGridScreen.h"
#include "features/phone/SmartIconBarController.h"
#include "features/phone/SmartProgressController.h"
#include "features/phone/SmartSelectorScreen.h"
#include "features/phone/SmartSideIcon.h"
#include "features/phone/popups/SmartConfirmMessageBox.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/overlay/TutorialLayer.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselABTests.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Context.h"
#include "support/FirstUse.h"
#include "support/PhoneScenario.h"
#include "support/Screenshot.h"
#include "ui/resources/ResX.h"
#include "ui/screens/ScreenController.h"

#include <fmt/format.h>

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

// A tap, then a swipe back, while a swipe towards the locked page was still under way: each slide changed the page as
// it ended, so the locked page came for an instant and its padlock's lesson stayed over the page after it, pointing at
// a padlock that was not there, and nothing else took a touch.
TEST_F(PhoneSelectorTest, OnlyTheLastOfQuickSwipesChangesThePage) {
    launchToSelector(LEVELS_A_PAGE);
    ASSERT_EQ(selector().currentPageIndex(), 1);
    for (const double distance : {-60.0, 0.0}) {
        game().press(FRAME_MIDDLE);
        game().move(FRAME_MIDDLE + Point{distance, 0});
        game().release(FRAME_MIDDLE + Point{distance, 0});
        game().advance(100);
    }
    // Still dragging when the first slide would have ended.
    game().press(FRAME_MIDDLE);
    game().move(FRAME_MIDDLE + Point{30, 0});
    game().move(FRAME_MIDDLE + Point{60, 0});
    game().advance(300);
    game().release(FRAME_MIDDLE + Point{60, 0});
    game().advance(SETTLE_MS);

    EXPECT_EQ(selector().currentPageIndex(), 0);
    EXPECT_FALSE(TutorialController::instance().active());
    EXPECT_EQ(selector().buttonsContainer()->alpha(), 1);
    EXPECT_TRUE(tapStartsAGrid());
}

// The big yellow arrows reach over the level frame, which is translucent: each page shown brought the levels to the
// top, and the arrows were drawn under the frame, half dimmed.
TEST_F(PhoneSelectorTest, ThePageArrowsStayAboveTheLevelFrame) {
    launchToSelector(LEVELS_A_PAGE + 3);
    SmartSelectorScreen& screen = selector();
    const auto arrowsAboveTheLevels = [&screen] {
        const Ref<DisplayObject> levels = screen.levelButtons().front()->parent()->parent();
        return screen.childIndex(screen.selectorView()) > screen.childIndex(levels);
    };
    EXPECT_TRUE(arrowsAboveTheLevels());
    for (const double distance : {33.0, -33.0}) {
        drag(distance);
        game().advance(SETTLE_MS);
        EXPECT_TRUE(arrowsAboveTheLevels()) << "after a drag of " << distance;
    }
}

// The next level's pulse and overlay repeat without end: each page turn left the old pair running off the screen, with
// the images that they move, and made a new pair on the way back.
TEST_F(PhoneSelectorTest, PageTurnsLeaveNoPulseRunning) {
    launchToSelector(LEVELS_A_PAGE + 3);
    ASSERT_EQ(selector().currentPageIndex(), 1);
    const auto turnAwayAndBack = [this] {
        for (const double distance : {33.0, -33.0}) {
            drag(distance);
            game().advance(SETTLE_MS);
        }
        return game().stats().kinds;
    };
    const std::map<std::string, std::size_t> before = turnAwayAndBack();
    for (int turn = 0; turn < 4; ++turn) {
        turnAwayAndBack();
    }
    const std::map<std::string, std::size_t> after = turnAwayAndBack();
    EXPECT_EQ(selector().currentPageIndex(), 1);
    for (const char* kind : {"Tween", "Image"}) {
        EXPECT_EQ(after.at(kind), before.at(kind)) << kind;
    }
}

TEST_F(PhoneSelectorTest, ALockedPageNamesTheEpisodeToFinish) {
    launchToSelector(LEVELS_A_PAGE);
    for (const auto& [page, text] :
         {std::pair{2, "This Episode is still locked. To unlock it, finish Episode\u00A0#2."},
          std::pair{3, "This Episode is still locked, to have access, unlock the Episode\u00A0#3 to begin with."}}) {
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
        EXPECT_EQ(popup->request()->title(), "EPISODE\u00A0#" + std::to_string(page + 1) + " LOCKED");
        tapButton("CONTINUE");
        EXPECT_FALSE(MessageBoxManager::instance().getMessageBoxOfType<SmartConfirmMessageBox>());
    }
}

// The next page's padlock opened under the wipe that brought the selector back, before the completion popup of the
// page, which had been asked for but was not up yet, and nothing of it was left to see once the popup was closed.
TEST_F(PhoneSelectorTest, TheNextPagesPadlockOpensOnceThePagesCompletionPopupIsClosed) {
    constexpr int MOST_GRIDS_A_LEVEL = 10;
    launchToSelector(LEVELS_A_PAGE - 1);
    // The first page's levels are the steps of the phone's map, whose record holds them too.
    const Ref<MapProgressSession> steps = progress()->mapProgressFromId(SmartGameModel::PHONE_MAP_ID);
    ASSERT_TRUE(steps);
    for (int level = 0; level < LEVELS_A_PAGE - 1; ++level) {
        steps->addScore(level, 1);
        steps->updateStars(level, 3);
    }
    ASSERT_TRUE(tapLevel(LEVELS_A_PAGE - 1));
    for (int grid = 0; grid < MOST_GRIDS_A_LEVEL && shown<SmartGridScreen>(); ++grid) {
        game().advance(SETTLE_MS);
        if (const auto grid = GridLook::take(); grid && !grid->unsolved().empty()) {
            solveGrid(game());
        }
    }
    bool openedEarly = false;
    ASSERT_TRUE(game().advanceUntil([&] {
        openedEarly = openedEarly || (shown<SmartSelectorScreen>() && selector().lockButton()->isOpening());
        return !Look::take().popups.empty();
    }));
    EXPECT_FALSE(openedEarly);
    game().advance(SETTLE_MS);
    // The page won with all its stars is announced as complete, then as solved.
    for (int popup = 0; popup < 2; ++popup) {
        ASSERT_THAT(Look::take().popups, testing::ElementsAre("ClassicMapCompletedMessageBox"));
        EXPECT_FALSE(selector().lockButton()->isOpening());
        ASSERT_TRUE(selector().lockButton()->parent());
        game().key({Key::Back});
        if (popup == 0) {
            game().advance(SETTLE_MS);
        }
    }
    ASSERT_TRUE(game().advanceUntil([&] { return selector().lockButton()->isOpening(); }));
    EXPECT_THAT(Look::take().popups, testing::IsEmpty());
    EXPECT_TRUE(selector().lockButton()->visible());
}

// The padlock's slide-out took its last step after the jump to the far side, so that a locked page's padlock came in
// from the left, the side that the page before it left by.
TEST_F(PhoneSelectorTest, ALockedPagesPadlockSlidesInFromTheSideItsPageComesFrom) {
    launchToSelector();
    std::vector<double> lefts;
    game().press(FRAME_MIDDLE);
    game().move(FRAME_MIDDLE + Point{-100, 0});
    game().move(FRAME_MIDDLE + Point{-200, 0});
    game().release(FRAME_MIDDLE + Point{-200, 0});
    ASSERT_TRUE(game().advanceUntil([&] {
        const SmartPadlockView& lock = *selector().lockButton();
        if (lock.parent() && lock.visible()) {
            lefts.push_back(lock.x());
        }
        return selector().currentPageIndex() == 1 && !lefts.empty() && lefts.back() == 0;
    }));
    ASSERT_THAT(lefts, testing::Not(testing::IsEmpty()));
    EXPECT_GT(lefts.front(), 0);
    EXPECT_TRUE(std::ranges::is_sorted(lefts, std::greater<>())) << testing::PrintToString(lefts);
}

// The popup's title is wider than its widest frame: centred in the frame, it stood 40 px left of the middle, and the
// button, whose touch area reaches beyond its label, 12 px further.
TEST_F(PhoneSelectorTest, TheLockedPagePopupStandsInTheMiddle) {
    launchToSelector(LEVELS_A_PAGE);
    game().tap(selector().selectorView()->navRightArrow()->globalBounds().center());
    game().advance(SETTLE_MS);
    // The padlock's lesson, then the padlock's popup.
    for (int tap = 0; tap < 2; ++tap) {
        game().tap(selector().lockButton()->button()->globalBounds().center());
        game().advance(SETTLE_MS);
    }
    ASSERT_TRUE(MessageBoxManager::instance().getMessageBoxOfType<SmartConfirmMessageBox>());
    const Look look = Look::take();
    for (const std::string_view text : {"EPISODE\u00A0#3 LOCKED", "This Episode is still locked.", "CONTINUE"}) {
        SCOPED_TRACE(text);
        const auto shown = std::ranges::find_if(
            look.texts, [text](const Look::Element& element) { return element.text.starts_with(text); });
        ASSERT_NE(shown, look.texts.end());
        EXPECT_NEAR(shown->bounds.center().x, SettingsContext::BASE_SMART_WIDTH / 2.0, 2);
    }
    // The bare white label on the pale backdrop is outlined, to be read: without the outline hardly a pixel of its box
    // is dark.
    const auto label = std::ranges::find(look.texts, "CONTINUE", &Look::Element::text);
    ASSERT_NE(label, look.texts.end());
    EXPECT_GT(Screenshot().darkPixels(label->bounds), label->bounds.width * label->bounds.height / 10);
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

// The padlock's lesson came as the page was turned, over the page's wipe and before the padlock showed.
TEST_F(PhoneSelectorTest, ThePadlocksLessonComesOnceThePadlockShows) {
    launchToSelector(LEVELS_A_PAGE);
    game().tap(selector().selectorView()->navRightArrow()->globalBounds().center());
    TutorialController& engine = TutorialController::instance();
    ASSERT_TRUE(game().advanceUntil([&] { return engine.active(); }, SETTLE_MS));
    EXPECT_EQ(selector().lockButton()->alpha(), 1);
    const Screenshot shot;
    const double width = shot.pixels().width;
    const double height = shot.pixels().height;
    const int white = shot.count({0, 0, width, height}, [](Rgb pixel) { return pixel == 0xFFFFFF; });
    EXPECT_LT(white, width * height / 50) << "a wipe still covers the page";
}

// The padlock's lesson used to take the band at the stage's top, where the page's title stands, over the title.
TEST_F(PhoneSelectorTest, ThePadlocksLessonStandsClearOfThePageTitle) {
    for (const int height : {960, 1136}) {
        for (const char* language : {"en", "fr", "de", "es", "pt", "it", "nl"}) {
            SCOPED_TRACE(fmt::format("{} in 640x{}", language, height));
            useOptions(phoneOptions(height, language));
            launchToSelector(LEVELS_A_PAGE);
            game().tap(selector().selectorView()->navRightArrow()->globalBounds().center());
            game().advance(SETTLE_MS);
            ASSERT_TRUE(TutorialController::instance().active());
            const Look look = Look::take();
            const std::string lesson = _("This Episode is still locked. Tap the padlock to learn how to unlock it!");
            const auto message = std::ranges::find(look.texts, lesson, &Look::Element::text);
            ASSERT_NE(message, look.texts.end());
            const Rect title = referenceBounds(*selector().title());
            EXPECT_FALSE(message->bounds.intersects(title))
                << fmt::format("the lesson at y {}-{}, the title at y {}-{}", message->bounds.y,
                               message->bounds.bottom(), title.y, title.bottom());
            EXPECT_FALSE(message->bounds.intersects(referenceBounds(*selector().lockButton()->button())))
                << "nor over the padlock";
        }
    }
}

// The shared empty texture used to be released by the frosted band on a blur reset.
// The tablet's map and episode selector withdrew a reminder of a map's gate keys that a save held, the phone's selector
// kept it.
TEST_F(PhoneSelectorTest, TheSelectorWithdrawsAStoredGateReminder) {
    const int gatedMap = 5;
    game().put("smart.current", "cache",
               Json{{"version", 0}, {"l", {{"m.gnotifts", 1'700'000'000}, {"m.gnotifid", gatedMap}}}});
    launchToSelector();
    const Json stored = game().stored("smart.current")["cache"]["l"];
    EXPECT_EQ(stored["m.gnotifts"], 0);
    EXPECT_EQ(stored["m.gnotifid"], 0);
}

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

// The Italian label, "PACCHETTO INIZIALE", wrapped onto a second line over the icon's lower edge: the label keeps to
// one line inside the icon, in every language.
TEST(PhoneOfferLabelTest, TheStarterPackLabelKeepsToOneLineInsideTheIcon) {
    for (const char* language : {"it", "fr", "de", "es", "nl", "pt", "en"}) {
        SCOPED_TRACE(language);
        Driver game(phoneOptions(960, language));
        game.launch();
        ASSERT_TRUE(game.advanceUntil([] { return bool(shown<SmartSelectorScreen>()); }));
        const auto icon = make<SmartSideIcon>(3, "icon_promo_generic", 40, Callback<Ref<SideIcon>>{}, Point{});
        const Rect picture = icon->iconContainer()->childAt(0)->bounds();
        const Rect label = icon->label()->boundsIn(*icon->iconContainer());
        EXPECT_LT(label.height, 24) << label.y << " " << label.height;
        EXPECT_GE(label.x, picture.x);
        EXPECT_LE(label.right(), picture.right());
        EXPECT_LE(label.bottom(), picture.bottom());
        game.quit();
    }
}

/// The player is through the first lessons, holds four boosters and has seen an advert: both offers are due.
void makeBothOffersDue() {
    finishFirstUse();
    for (const int booster : {15, 16, 78, 74}) {
        bean<SmartGameModel>("gameModel")->boostersInventory()->addBooster(booster, 1);
    }
    TamselDataStore::instance().incrementAdsDisplayCount();
    settingsContext().globalAdsCounter = TamselABTests::getAB(TamselABTests::PROMO_ICON_REMOVE_ADS)->intValue();
}

class PhoneOfferIconTest : public PhoneSelectorTest {
protected:
    /// On the selector once the store's products are known, with both offers due.
    void launchWithOffersDue() {
        launchToSelector();
        // As any part that needs the store's products asks for them.
        Runtime::find<Context>()->dispatcher()->dispatch(GameEvent::HANDLE_PRODUCT_DEPENDENCY,
                                                         Callback<>(Runtime::owner(), [] {}));
        ASSERT_TRUE(game().advanceUntil([] { return settingsContext().mobileProductsAvaialble; }, 20'000));
        makeBothOffersDue();
        refresh();
    }

    SmartIconBarController& bar() { return *selector().iconBar(); }

    /// Takes the icons off, weighs the offers again and lets the icon that is due come in.
    void refresh() {
        bar().refreshOffers(true);
        bar().refreshOffers();
        game().advance(SETTLE_MS);
    }

    /// Taps the icon of that offer, which has to show.
    void tapIcon(int offer) {
        ASSERT_TRUE(bar().isShown(offer));
        game().tap(bar().iconOf(offer)->globalBounds().center());
        game().advance(SETTLE_MS);
    }

    static long noAdsPopups() {
        return std::ranges::count_if(MessageBoxManager::instance().displayedMessageBoxes(),
                                     [](const Ref<IMessageBox>& box) { return box.is<ClassicNoAdsOfferMessageBox>(); });
    }
};

// Both due, the removal of the ads takes the corner first and comes only once; the starter pack comes when its popup
// is closed unbought, and comes back after its own. The corner holds one icon: a second one stood half below the
// bottom edge.
TEST_F(PhoneOfferIconTest, TheRemovalOfAdsComesFirstAndOnceAndTheStarterPackComesBack) {
    constexpr int NO_ADS = OffersCondition::OFFER_NOADS;
    constexpr int STARTER_PACK = OffersCondition::OFFER_START_PACK;
    launchWithOffersDue();
    game().advance(SETTLE_MS);
    ASSERT_EQ(bar().icons().size(), 1U);
    EXPECT_EQ(bar().icons().front(), bar().iconOf(NO_ADS));
    EXPECT_FALSE(bar().isShown(STARTER_PACK));
    const Rect corner = bar().iconOf(NO_ADS)->globalBounds();
    EXPECT_LE(corner.bottom(), settingsContext().HEIGHT);
    EXPECT_LE(corner.right(), settingsContext().WIDTH);

    tapIcon(NO_ADS);
    EXPECT_FALSE(bar().isShown(NO_ADS));
    const Ref<ClassicNoAdsOfferMessageBox> noAds = shownPopup<ClassicNoAdsOfferMessageBox>();
    ASSERT_TRUE(noAds);
    game().key({Key::Back});
    game().advance(SETTLE_MS);
    ASSERT_EQ(noAdsPopups(), 0);
    EXPECT_TRUE(noAds->isCancelled());
    EXPECT_FALSE(bar().isShown(NO_ADS));
    EXPECT_TRUE(bar().isUsed(NO_ADS));
    ASSERT_TRUE(bar().isShown(STARTER_PACK));

    tapIcon(STARTER_PACK);
    EXPECT_FALSE(bar().isShown(STARTER_PACK));
    const auto starterPack = shownPopup<ClassicStarterPackLandingMessageBox>();
    ASSERT_TRUE(starterPack);
    EXPECT_TRUE(starterPack->userTriggered);
    game().key({Key::Back});
    game().advance(SETTLE_MS);
    EXPECT_FALSE(shownPopup<ClassicStarterPackLandingMessageBox>());
    EXPECT_TRUE(bar().isShown(STARTER_PACK));

    // Weighed again, the removal stays spent.
    refresh();
    EXPECT_FALSE(bar().isShown(NO_ADS));
}

// Before the store's products are known the icon goes at once, and asks for them; its popup opens once they are known,
// and a second call while it shows opens no other.
TEST_F(PhoneOfferIconTest, TheRemovalOfAdsWaitsForTheProductsAndOpensOnePopup) {
    launchWithOffersDue();
    const Ref<SideIcon> icon = bar().iconOf(OffersCondition::OFFER_NOADS);
    ASSERT_TRUE(icon);
    settingsContext().mobileProductsAvaialble = false;
    int requests = 0;
    const auto listener = make<Object>();
    Runtime::find<Context>()->dispatcher()->on(GameEvent::HANDLE_PRODUCT_DEPENDENCY, listener, [&] { ++requests; });
    bar().noadsHandler(icon);
    EXPECT_FALSE(bar().isShown(OffersCondition::OFFER_NOADS));
    EXPECT_EQ(requests, 1);
    ASSERT_TRUE(game().advanceUntil([] { return noAdsPopups() > 0; }, 15'000));
    bar().noadsHandler(nullptr);
    game().advance(SETTLE_MS);
    EXPECT_EQ(noAdsPopups(), 1);
}

TEST_F(PhoneOfferIconTest, TheTabletLayoutGetsNoPhoneIcon) {
    launchWithOffersDue();
    settingsContext().isSmartLayout = false;
    refresh();
    settingsContext().isSmartLayout = true;
    EXPECT_TRUE(bar().icons().empty());
}

TEST_F(PhoneSelectorTest, CloudsLeaveAlongTheBottomOrComeInAndFadeWhatTheyAreGiven) {
    launchToSelector();
    const auto holder = selector().addChild(make<Sprite>());
    const auto root = holder->addChild(make<Sprite>());
    int completions = 0;
    const auto clouds = make<CloudsAnimation>(root, Callback<>(Runtime::owner(), [&completions] { ++completions; }));
    const auto& [first, second, third] = clouds->clouds();
    for (const Ref<Image>& cloud : clouds->clouds()) {
        ASSERT_TRUE(cloud);
        EXPECT_DOUBLE_EQ(cloud->y(), 960 - cloud->height());
    }
    const auto element = selector().addChild(make<Sprite>());
    clouds->tweenElements({element}, 0.25);

    clouds->play();
    EXPECT_TRUE(clouds->isPlaying());
    EXPECT_DOUBLE_EQ(clouds->duration(), 2.2);
    EXPECT_EQ(first->parent(), root);
    EXPECT_DOUBLE_EQ(second->x(), 640 - second->width());
    // It waits for the screen's fade before it moves.
    game().advance(500);
    EXPECT_DOUBLE_EQ(first->x(), 0);
    game().advance(3000);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(clouds->isPlaying());
    // The run ends with the third cloud, the first one still on its way.
    EXPECT_LT(first->x(), -50);
    EXPECT_GT(first->x(), -first->width());
    EXPECT_DOUBLE_EQ(second->x(), 640);
    EXPECT_DOUBLE_EQ(third->alpha(), 0);
    EXPECT_DOUBLE_EQ(element->alpha(), 0.25);

    clouds->play(true, false, false);
    EXPECT_DOUBLE_EQ(second->x(), 640);
    game().advance(2500);
    EXPECT_EQ(completions, 2);
    EXPECT_DOUBLE_EQ(first->alpha(), 1);
    EXPECT_DOUBLE_EQ(second->x(), 640 - second->width());
    EXPECT_DOUBLE_EQ(third->x(), 0);

    // A cut scene's clouds come in while what holds them fades out, and tell nobody.
    clouds->play(true, true, false);
    game().advance(2500);
    EXPECT_EQ(completions, 2);
    EXPECT_DOUBLE_EQ(holder->alpha(), 0);
    EXPECT_DOUBLE_EQ(third->x(), 0);

    clouds->dispose();
    EXPECT_EQ(root->numChildren(), 0);
}

// A page change uncovers the screen after a wait, which used to reach the screen's wipes after they had gone with it.
TEST_F(PhoneSelectorTest, APageChangeLeftUnfinishedDoesNothingOnceTheScreenIsGone) {
    launchToSelector(LEVELS_A_PAGE);
    const Ref<SmartSelectorScreen> screen = shown<SmartSelectorScreen>();
    ASSERT_EQ(screen->currentPageIndex(), 1);
    game().tap(screen->selectorView()->navLeftArrow()->globalBounds().center());
    game().advance(50);
    ASSERT_EQ(screen->currentPageIndex(), 0);
    screen->dispose();
    game().advance(SETTLE_MS);
}

}
}
