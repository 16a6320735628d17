/*
 * Drives the running game through its special offers and checks which popups and side icons
 * appear, what a purchase delivers and what the saved game remembers. Most scenarios start with
 * enterMap, which launches the game, lets the store answer, sets progress and boosters and lands
 * on the map. _saleRuns and _partlyKnown steer that landing, so a test sets them before the call.
 * From there a test waits for a popup, taps buttons by their text and lets game time pass before
 * it looks again. Results are read both from the live models and from the stored JSON, while the
 * SandboxStore's policy decides how purchases and fetches end.
 */
#include "domain/economy/VirtualGoodTypes.h"
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/SessionModel.h"
#include "domain/store/BuyController.h"
#include "domain/store/BuyMediator.h"
#include "domain/store/BuyMediatorItem.h"
#include "domain/store/IBuyableModule.h"
#include "domain/store/OnceChanceOfferDataModel.h"
#include "domain/store/PromoDisplayHelper.h"
#include "domain/tutorial/TutorialState.h"
#include "drive/Player.h"
#include "features/ads/ClassicNoAdsOfferMessageBox.h"
#include "features/ads/RemoveAdsVGHelper.h"
#include "features/map/MapScreen.h"
#include "features/offers/ClassicBaseSpecialOfferMessageBox.h"
#include "features/offers/ClassicPpIntroMessageBox.h"
#include "features/offers/ClassicPromoMessageBox.h"
#include "features/offers/ClassicStarterPackLandingMessageBox.h"
#include "features/offers/PeriodicOfferHelper.h"
#include "features/offers/StarterGemOfferPurchaseHelper.h"
#include "features/play/GameController.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/messagebox/IMessageBoxSequencer.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/time/Time.h"
#include "platform/core/Runtime.h"
#include "platform/device/SandboxStore.h"
#include "platform/display/GpuStage.h"
#include "platform/inject/Context.h"
#include "platform/locale/LetterCase.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/PhoneScenario.h"
#include "support/Scenario.h"
#include "support/Screenshot.h"
#include "ui/popups/TamselMessageBoxManager.h"
#include "ui/popups/TamselViewsStateHelper.h"
#include "ui/screens/ScreenController.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline tests {
namespace {

using testing::HasSubstr;

// enterMap hands over the first so many of this list, so the order matters: a count of 4 gives 15,
// 16, 78 and 74. The largest count it takes is 7, the list's size, as at() throws beyond that.
constexpr std::array ALL_BOOSTERS{15, 16, 78, 74, 13, 77, 76};
/// The starter pack for the player's progress, which the gems bought count too: they are those that the sale delivered.
constexpr int STARTER_PACK_GEMS = 60;
/// The side icon's caption, as its bitmap text reads.
constexpr std::string_view STARTER_PACK_ICON = "get your starter pack!";
constexpr std::string_view NO_ADS_ICON = "get rid of ads";

// The steps and readings that the offer scenarios share. The tests that loop over two cases call
// useOptions before each enterMap, since enterMap launches a game every time.
class OfferTest : public Scenario {
protected:
    /// A player who has had the gems lesson, with some boosters, on the first map that is not complete.
    void enterMap(int stepsWon, std::size_t boosters, bool gemsLessonDone = true) {
        game().launch();
        // A failed ASSERT leaves this method but not the test that called it, so the test's own
        // waits may then fail as well; the first failure reported is the one to look at. These
        // macros also need the method to return void.
        ASSERT_TRUE(
            game().advanceUntil([] { return Look::take().screens == std::vector<std::string>{"StartScreen"}; }));
        game().advance(3000);
        // No product is asked for until the shop's controller reports that it is ready.
        ASSERT_TRUE(game().advanceUntil(&BuyController::ready));
        // Either the store answers for a chosen few products and is then cut off, or the whole
        // catalogue is fetched as in a normal launch.
        if (_partlyKnown != PartlyKnown::No) {
            ProductList packs;
            for (const auto& pack :
                 StaticData::instance().buyableModule()->getBuyableInfos(VirtualGoodTypes::PP_OFFER)) {
                packs.push_back(pack->buyableProduct());
            }
            // The removal goes last in the list, and the wait below looks at the last product.
            // With GemPacksAndRemoval the wait thus ends on the removal's details, with GemPacks
            // on those of the last gem pack.
            if (_partlyKnown == PartlyKnown::GemPacksAndRemoval) {
                packs.push_back(RemoveAdsVGHelper::noAdsItemInfo()->buyableProduct());
            }
            BuyController::instance().getInfos(packs);
            ASSERT_TRUE(game().advanceUntil([&] { return packs.back()->infoReceived(); }));
            // The store is cut off only after the answer has come. Done before the wait, the
            // products of this list would stay unknown too.
            SandboxStore::instance().setPolicy(SandboxStore::Policy::Unreachable);
        } else {
            StaticData::instance().buyableModule()->getProductsFromStore();
            // The regular starter pack's details stand for the whole answer: once they are in, the
            // offers have prices to show.
            ASSERT_TRUE(game().advanceUntil(
                [] { return StarterPackPurchaseHelper::StarterPackRegular()->buyableProduct()->infoReceived(); }));
        }

        if (_saleRuns) {
            // One unit past the start puts the server's clock inside the sale before the map
            // opens, so that the landing finds it running. The calendar must hold a sale with a
            // popup, as firstSale returns null without one.
            Time::updateServerTs(firstSale()->startDate + 1);
        }
        const auto progress = bean<ProgressController>("progressController");
        // Progress is set before the unlocked boosters are read below, because that list follows
        // from the steps won.
        presetStepsWon(*progress, stepsWon);
        const auto gameModel = bean<GameModel>("gameModel");
        for (const int booster : progress->unlockedBoosters()) {
            gameModel->rewardedBoostersInventory()->addBooster(booster);
        }
        // Adds one entry for each booster asked for; with a count of 0, as for the gems
        // introduction, nothing is added.
        for (std::size_t i = 0; i < boosters; ++i) {
            gameModel->boostersInventory()->addBooster(ALL_BOOSTERS.at(i), 0);
        }
        // One branch ends the first use altogether; the other puts the main saga's first use at
        // the level the player has reached, which leaves the gems lesson still to come.
        if (gemsLessonDone) {
            finishFirstUse();
        } else {
            FakeFirstUseEngine::install().levels[BoSaga::MAIN_SAGA_ID] = stepsWon;
            TamselDataStore::instance().setTutoHeavy(true);
        }
        // The saga is chosen first, since the next statement asks the model for its current saga
        // to find the map.
        gameModel->setSagaId(BoSaga::MAIN_SAGA_ID);
        bean<GameController>("gameController")
            ->goToMap(progress->season().firstNonCompleteMap(gameModel->currentSaga()));
        // A second screen tells that the map has been opened, not that its fade is over or its
        // offers have come. The tests wait for those themselves.
        ASSERT_TRUE(game().advanceUntil([] { return Look::take().screens.size() >= 2; }));
    }

    /// Waits for a text, and taps it.
    void tapWhenShown(std::string_view text) {
        // Waits up to ten seconds of game time, and a failure names the text that never came.
        ASSERT_TRUE(game().advanceUntil([&] { return Look::take().shows(text); }, 10'000)) << text;
        tapText(text);
    }

    /// Taps the first button whose text starts so.
    void tapButtonStarting(std::string_view start) {
        // The look is kept in a variable because the button found below is an iterator into its
        // list.
        const Look look = Look::take();
        // Matching the start is enough for buttons that end in a price: "BUY FOR" finds the button
        // whatever the store charges. If several match, the first in the list is tapped.
        const auto found = std::ranges::find_if(look.buttons, [&](const auto& b) { return b.text.starts_with(start); });
        ASSERT_NE(found, look.buttons.end()) << "No button reads " << start;
        game().tap(found->bounds.center());
        // Two seconds let a purchase or a closing popup run its course, so callers can check the
        // outcome at once.
        game().advance(2000);
    }

    /// The first sale of the calendar that announces itself by a popup.
    static Ref<PromoData> firstSale() {
        // Goes through the promotions in the order of the data and skips those without display
        // data or with another kind of display; null means that none qualifies.
        for (const auto& promo : StaticData::instance().promoData()->promotions()) {
            if (promo->displayData && promo->displayData->type == PromoDisplayData::TYPE_MB) {
                return promo;
            }
        }
        return nullptr;
    }

    /// The mean lightness, 0 to 255, of the capture that lies behind flat panels, alone on the window.
    static double backdropLightness() {
        const Ref<DisplayObject> capture = TamselViewsStateHelper::mbScreenShot();
        // Without a capture on the stage the lightness is 0, which fails a test that expects a
        // light backdrop instead of stopping it with a null access.
        if (!capture || !capture->stage()) {
            return 0;
        }
        const Ref<DisplayObject> screens = GpuStage::instance().childAt(0);
        const Ref<DisplayObject> popups = TamselMessageBoxManager::instance().defaultRoot();
        // Screens and popups are hidden just for the shot, which is taken as the Screenshot is
        // built. They must be shown again afterwards, or the game would go on with an empty
        // window.
        screens->setVisible(false);
        popups->setVisible(false);
        const Screenshot shot;
        screens->setVisible(true);
        popups->setVisible(true);
        const auto& rgba = shot.pixels().rgba;
        double sum = 0;
        for (std::size_t i = 0; i < rgba.size(); i += Pixels::BYTES_PER_PIXEL) {
            sum += (rgba[i] + rgba[i + 1] + rgba[i + 2]) / 3.0;
        }
        // The sum holds one mean of red, green and blue per pixel, and the size counts bytes,
        // hence the factor. With 4 bytes a pixel, one white and one black pixel give a sum of 255
        // over 8 bytes: 255 * 4 / 8 = 127.5.
        return sum * Pixels::BYTES_PER_PIXEL / double(rgba.size());
    }

    // Read by enterMap, which then moves the server's time into the first sale; setting it after
    // the landing changes nothing.
    bool _saleRuns = false;
    /// When set, the store answers once, for these products only, and then never again.
    enum class PartlyKnown { No, GemPacks, GemPacksAndRemoval } _partlyKnown = PartlyKnown::No;

    // Reads the stored game anew at each call, so that a check made through it covers what was
    // saved and not just what the models hold in memory.
    Json cache() { return game().stored("current")["cache"]; }
    int ipadPpBought() { return cache()["max"]["ipadppb"].get<int>(); }
    static int gems() { return bean<PpModel>("ppModel")->pp(); }
    // Buys without touching a button, by sending the shop the purchase event for that product. The
    // two seconds leave time for the store's answer and the delivery.
    void buy(std::string_view productId) {
        const auto good = StaticData::instance().buyableModule()->getBuyableInfoByProductId(productId);
        Runtime::find<Context>()->dispatcher()->bubble(GameEvent::BUY_EVENT, make<BuyMediatorItem>(good));
        game().advance(2000);
    }
    // Compares by identity with the one popup of the kept type. If none of that type is open,
    // popup gives null and everything is hidden.
    template <class Kept>
    static void hideAllBut() {
        for (const auto& other : MessageBoxManager::instance().displayedMessageBoxes()) {
            if (other != popup<Kept>()) {
                other->hide();
            }
        }
    }
    static void hideAllPopups() {
        std::ranges::for_each(MessageBoxManager::instance().displayedMessageBoxes(), &IMessageBox::hide);
    }
};

TEST_F(OfferTest, TheStarterPackIconComesBackWhenRefusedAndSellsThePackOnce) {
    enterMap(5, 4);
    game().advance(2000);
    // Popups that the landing opened are put away first, so that the tap goes to the side icon.
    hideAllPopups();
    tapWhenShown(STARTER_PACK_ICON);
    // Its picture is the same in every language: the map's packs hold it.
    EXPECT_THAT(game().journal().lines, testing::Not(testing::Contains(HasSubstr("could not instanciate"))));
    ASSERT_TRUE(game().advanceUntil([] { return popup<ClassicStarterPackLandingMessageBox>() != nullptr; }));
    EXPECT_TRUE(popup<ClassicStarterPackLandingMessageBox>()->userTriggered);
    EXPECT_TRUE(Look::take().shows("GET YOUR STARTER PACK!"));

    // Closed from the side icon: no refusal, and the icon returns.
    game().key({Key::Back});
    ASSERT_TRUE(game().advanceUntil([] { return popup<ClassicStarterPackLandingMessageBox>() == nullptr; }));
    tapWhenShown(STARTER_PACK_ICON);
    ASSERT_TRUE(game().advanceUntil([] { return popup<ClassicStarterPackLandingMessageBox>() != nullptr; }));
    game().advance(1000);

    // The policy is set before the tap, as it decides how the purchase started by that tap ends:
    // here cancelled, with no gems and nothing counted as bought.
    SandboxStore::instance().setPolicy(SandboxStore::Policy::Cancel);
    tapButtonStarting("BUY FOR");
    EXPECT_TRUE(popup<ClassicStarterPackLandingMessageBox>()) << "A failed purchase leaves the offer open";
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(ipadPpBought(), 0);

    // The result popups belong to the shop; whatever they show, the offer waits for another try.
    for (const auto& other : MessageBoxManager::instance().displayedMessageBoxes()) {
        if (other != popup<ClassicStarterPackLandingMessageBox>()) {
            other->hide();
        }
    }
    game().advance(1000);
    // The same popup is used for the second try, which shows that the failed one left its buy
    // button working.
    SandboxStore::instance().setPolicy(SandboxStore::Policy::Approve);
    tapButtonStarting("BUY FOR");
    ASSERT_TRUE(game().advanceUntil([] { return popup<ClassicStarterPackLandingMessageBox>() == nullptr; }));
    EXPECT_EQ(gems(), STARTER_PACK_GEMS);
    EXPECT_EQ(ipadPpBought(), STARTER_PACK_GEMS);

    hideAllPopups();
    // The icon has come back after earlier closings, so it gets three seconds to do so before its
    // absence counts.
    game().advance(3000);
    EXPECT_FALSE(Look::take().shows(STARTER_PACK_ICON)) << "The pack is sold once";
}

TEST_F(OfferTest, TheOnceChanceOfferIsDeclinedOnceAPeriodAfterAConfirmation) {
    enterMap(5, ALL_BOOSTERS.size());
    ASSERT_TRUE(game().advanceUntil([] { return popup<ClassicBaseSpecialOfferMessageBox>() != nullptr; }));
    game().advance(2000);
    const OnceChanceOfferDataModel& offer = PeriodicOfferHelper::model();
    EXPECT_TRUE(Look::take().shows(toUpperCase(offer.title())));
    const Ref<MobileBuyableItemInfo> good = PeriodicOfferHelper::product();
    ASSERT_TRUE(good);
    EXPECT_TRUE(Look::take().button(good->pricingLabel())) << "The buy button shows the store's price";

    // Another purchase that succeeds meanwhile is none of the offer's business.
    buy("pp_10");
    EXPECT_TRUE(popup<ClassicBaseSpecialOfferMessageBox>());
    // -1 means that no period of the offer has been settled yet. Buying pp_10 must leave it so;
    // the refusal further down replaces it with the offer's own poId.
    EXPECT_EQ(cache()["l"]["m.poi"].get<int>(), -1);
    // Any popup left by that other purchase is hidden, so that the close button tapped next is the
    // offer's.
    hideAllBut<ClassicBaseSpecialOfferMessageBox>();
    game().advance(2000);

    // Closing does not decline at once: it opens a confirmation that the offer's popup holds, and
    // the offer ends when that is answered.
    tapButton("closeButton");
    const Ref<ClassicInfoMessageBox> confirmation = popup<ClassicBaseSpecialOfferMessageBox>()->confirmation();
    ASSERT_TRUE(confirmation);
    const Look look = Look::take();
    const auto question = std::ranges::find_if(
        look.texts, [](const auto& text) { return text.text.find("Classic Offer") != std::string::npos; });
    ASSERT_NE(question, look.texts.end());
    EXPECT_THAT(question->text, HasSubstr("for only " + good->pricingLabel())) << "It quotes what the store charges";
    tapButtonStarting("DECLINE OFFER");
    EXPECT_FALSE(popup<ClassicBaseSpecialOfferMessageBox>());
    EXPECT_EQ(cache()["l"]["m.poi"].get<int>(), offer.poId());
    // These ten gems come from pp_10 alone; the declined offer adds none.
    EXPECT_EQ(gems(), 10);
}

// The driven player declines what costs money, the offer's price and its confirmation's acceptance alike.
TEST_F(OfferTest, TheDrivenPlayerDeclinesTheOnceChanceOffer) {
    enterMap(5, ALL_BOOSTERS.size());
    ASSERT_TRUE(game().advanceUntil([] { return popup<ClassicBaseSpecialOfferMessageBox>() != nullptr; }));
    EXPECT_TRUE(Player(game()).answerPopupsUntil([] { return !popup<ClassicBaseSpecialOfferMessageBox>(); }));
    game().advance(2000);
    EXPECT_EQ(gems(), 0);
    // An empty list shows that the player started no purchase that the store still waits to have
    // confirmed.
    EXPECT_THAT(SandboxStore::instance().unconfirmedProducts(), testing::IsEmpty());
}

TEST_F(OfferTest, TheOnceChanceOfferIsBoughtWithItsOwnRewards) {
    enterMap(5, ALL_BOOSTERS.size());
    ASSERT_TRUE(game().advanceUntil([] { return popup<ClassicBaseSpecialOfferMessageBox>() != nullptr; }));
    game().advance(2000);
    const Ref<MobileBuyableItemInfo> good = PeriodicOfferHelper::product();
    int packGems = 0;
    for (const MobileReward& reward : good->rewards()) {
        // Only gem rewards count towards the expected balance. Rewards of 30 gems, an item and 20
        // gems would give 50.
        packGems += reward.type() == MobileReward::TYPE_PP ? reward.value() : 0;
    }
    tapButton(good->pricingLabel());
    EXPECT_FALSE(popup<ClassicBaseSpecialOfferMessageBox>());
    EXPECT_EQ(gems(), packGems);
    // The stored count follows the amount the product displays, while the balance above follows
    // its rewards, so the two are checked against separate values.
    EXPECT_EQ(ipadPpBought(), good->buyableProduct()->displayAmountInt());
    // Buying settles the period just as declining does: the same key receives the offer's poId.
    EXPECT_EQ(cache()["l"]["m.poi"].get<int>(), PeriodicOfferHelper::model().poId());
}

// The map fades in after the landing has sequenced its offer: the capture behind the offer's popup must not be the
// map's first, nearly transparent frame.
TEST_F(OfferTest, AtLandingTheOffersStandOnABlurredCaptureOfTheWholeMap) {
    // The map's daylight landscape is light.
    constexpr double LIGHT_MAP = 120;
    for (const bool saleRuns : {false, true}) {
        useOptions(Driver::defaults());
        _saleRuns = saleRuns;
        enterMap(5, ALL_BOOSTERS.size());
        // Waits for either popup, so that a wrong choice is reported by the check on the sale
        // below and not by a time-out.
        ASSERT_TRUE(game().advanceUntil([] {
            return popup<ClassicBaseSpecialOfferMessageBox>() != nullptr || popup<ClassicPromoMessageBox>() != nullptr;
        }));
        game().advance(2000);
        EXPECT_EQ(popup<ClassicPromoMessageBox>() != nullptr, saleRuns);
        EXPECT_GT(backdropLightness(), LIGHT_MAP) << saleRuns;
    }
}

TEST_F(OfferTest, AtLandingADueSaleHoldsTheOnceChanceOfferBack) {
    _saleRuns = true;
    enterMap(5, ALL_BOOSTERS.size());
    ASSERT_TRUE(game().advanceUntil([] { return popup<ClassicPromoMessageBox>() != nullptr; }));
    // Rules out another reason for the offer's absence: its product is there, so it is the sale
    // that holds it back.
    EXPECT_TRUE(PeriodicOfferHelper::product()) << "The once-chance offer could be sold";
    game().advance(2000);
    tapButton("closeButton");
    EXPECT_FALSE(popup<ClassicPromoMessageBox>());
    game().advance(5000);
    EXPECT_FALSE(popup<ClassicBaseSpecialOfferMessageBox>());
    // An empty sequencer shows that the offer was not merely queued behind the sale to appear
    // later.
    EXPECT_FALSE(MessageBoxManager::instance().sequencer()->hasMessageBox());
}

TEST_F(OfferTest, TheRemoveAdsIconSellsTheRemovalAndComesBackWhenRefused) {
    enterMap(5, 4);
    // The ad counts change after the map has opened, so the refresh event must come after both;
    // sent sooner, it would find the old counts.
    TamselDataStore::instance().incrementAdsDisplayCount();
    settingsContext().globalAdsCounter = 3;
    Runtime::find<Context>()->dispatcher()->dispatch(GameEvent::REFRESH_SPECIAL_OFFERS_EVENT);
    game().advance(2000);
    hideAllPopups();
    tapWhenShown(NO_ADS_ICON);
    ASSERT_TRUE(game().advanceUntil([] { return popup<ClassicNoAdsOfferMessageBox>() != nullptr; }));
    game().advance(1000);
    EXPECT_TRUE(Look::take().shows("Get rid of ads"));

    tapButton("closeButton");
    EXPECT_FALSE(popup<ClassicNoAdsOfferMessageBox>());
    tapWhenShown(NO_ADS_ICON);
    ASSERT_TRUE(game().advanceUntil([] { return popup<ClassicNoAdsOfferMessageBox>() != nullptr; }));
    game().advance(1000);
    tapButtonStarting("BUY FOR");
    EXPECT_FALSE(popup<ClassicNoAdsOfferMessageBox>());
    // The removal is kept in the saved game as a count of 1, and from then on the helper no longer
    // offers it for sale.
    EXPECT_EQ(cache()["l"]["m.vgnoads"].get<int>(), 1);
    EXPECT_FALSE(RemoveAdsVGHelper::isRemoveAdsBuyable());
    hideAllPopups();
    game().advance(3000);
    EXPECT_FALSE(Look::take().shows(NO_ADS_ICON));
}

// Called back without its icon after a failed fetch, the removal's handler never asks for the details again: a gem
// pack that has its details lets the fetch end as if it had succeeded, but leaves the shop's flag unset.
TEST_F(OfferTest, TheRemoveAdsIconAsksForTheStoreDetailsOnceWhenTheyCannotBeFetched) {
    // The first round knows only the gem packs, so the popup cannot open; the second knows the
    // removal as well, and it does. Either way the details are asked for exactly once.
    for (const bool removalKnown : {false, true}) {
        useOptions(Driver::defaults());
        _partlyKnown = removalKnown ? PartlyKnown::GemPacksAndRemoval : PartlyKnown::GemPacks;
        enterMap(5, 4);
        TamselDataStore::instance().incrementAdsDisplayCount();
        settingsContext().globalAdsCounter = 3;
        Runtime::find<Context>()->dispatcher()->dispatch(GameEvent::REFRESH_SPECIAL_OFFERS_EVENT);
        game().advance(2000);
        hideAllPopups();
        // The scenario depends on this flag being unset: with it set, the shop would count as
        // loaded and the tap would not test the failed fetch.
        ASSERT_FALSE(settingsContext().mobileProductsAvaialble);
        int requests = 0;
        const auto counter = make<Object>();
        // Listening starts before the icon is tapped, so that the first request is counted too.
        Runtime::find<Context>()->dispatcher()->on(GameEvent::HANDLE_PRODUCT_DEPENDENCY, counter, [&] { ++requests; });

        SandboxStore::instance().setPolicy(SandboxStore::Policy::Unreachable);
        tapWhenShown(NO_ADS_ICON);
        // Longer than two of the fetch's time-outs.
        game().advance(40'000);
        EXPECT_EQ(requests, 1) << removalKnown;
        EXPECT_EQ(popup<ClassicNoAdsOfferMessageBox>() != nullptr, removalKnown);
        hideAllPopups();
        game().advance(1000);
    }
}

TEST_F(OfferTest, TheGemsIntroductionOpensTheLessonAndFreesTheSequencer) {
    // With false as last argument the gems lesson is still ahead, and the landing brings up its
    // introduction.
    enterMap(5, 0, false);
    ASSERT_TRUE(game().advanceUntil([] { return popup<ClassicPpIntroMessageBox>() != nullptr; }));
    game().advance(2000);
    EXPECT_TRUE(MessageBoxManager::instance().sequencer()->locked());
    EXPECT_TRUE(Look::take().shows("FREE GEMS FOR YOU!"));
    EXPECT_FALSE(Look::take().button("closeButton"));
    // The back key passes over a popup without a close button.
    game().key({Key::Back});
    game().advance(2000);
    ASSERT_TRUE(popup<ClassicPpIntroMessageBox>());
    tapButtonStarting("GET MORE GEMS");
    EXPECT_FALSE(popup<ClassicPpIntroMessageBox>());
    EXPECT_TRUE(TamselDataStore::instance().tutoHeavy());
}

TEST_F(OfferTest, TheStarterGemsDeliverTheGoodThatThePlayerCouldNotPayOnce) {
    enterMap(5, 4);
    hideAllPopups();
    const Ref<MobileBuyableItemInfo> booster =
        StaticData::instance().buyableModule()->getBuyableInfoByProductId("7_16");
    ASSERT_TRUE(booster);
    // The good is attached before the helper is built and its purchase started, since that
    // purchase delivers it along with the gems. The last check shows that it is then detached.
    BuyMediator::itemOffer().attach(booster);
    const auto helper =
        make<StarterGemOfferPurchaseHelper>(Runtime::find<Context>()->dispatcher(), bean<SessionModel>("sessionModel"));
    ASSERT_TRUE(helper->pack());
    EXPECT_FALSE(StarterPackPurchaseHelper::willTrigger()) << "Building the offer resets the starter pack's count";
    const auto inventory = bean<GameModel>("gameModel")->boostersInventory();
    // The player may own some already, so the count is taken before the purchase: owning 1 and
    // buying an item of amount 3 must give 4.
    const int owned = inventory->getBoostersCount(16);

    helper->triggerPurchase();
    game().advance(2000);
    const int delivered = owned + StaticData::instance().itemInfos().getItemById(16)->amount();
    EXPECT_EQ(inventory->getBoostersCount(16), delivered);
    EXPECT_EQ(gems(), StarterPackPurchaseHelper::packToGemCount(helper->pack()));
    // Reports the success a second time by hand. The good was handed over at the first report, so
    // the inventory must not grow again.
    helper->packInfo()->buyableProduct()->dispatch(BuyableProduct::BUY_SUCCESSFUL, {});
    EXPECT_EQ(inventory->getBoostersCount(16), delivered) << "The good comes once";
    EXPECT_EQ(ipadPpBought(), helper->packInfo()->buyableProduct()->displayAmountInt());
    EXPECT_FALSE(BuyMediator::itemOffer().item);
}

class PhoneOfferTest : public Scenario {
protected:
    PhoneOfferTest() : Scenario(phoneOptions(1136)) {}
};

TEST_F(PhoneOfferTest, TheRemoveAdsOfferFindsThePhonePicture) {
    game().launch();
    ASSERT_TRUE(
        game().advanceUntil([] { return Look::take().screens == std::vector<std::string>{"SmartSelectorScreen"}; }));
    game().advance(3000);
    // The popup is built and shown directly over the selector, with no side icon, map or ad counts
    // involved.
    make<ClassicNoAdsOfferMessageBox>()->display();
    game().advance(2000);
    EXPECT_TRUE(Look::take().shows("Get rid of ads"));
}

}
}
