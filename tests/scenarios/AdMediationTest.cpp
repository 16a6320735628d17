/*
 * Runs the whole game with placeholder ads and checks when an ad or the video button for
 * continuing a lost grid appears. The first tests send game events straight to the dispatcher, so
 * the counting of step ends and refusals is tested without playing. The later ones start a real
 * grid, lose it by tapping traps and go on through the message boxes. Time passes only when the
 * test advances the game, so each check has to follow enough advancing for the ad to answer, close
 * or continue the grid.
 */
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/ProgressController.h"
#include "drive/GridLook.h"
#include "drive/Player.h"
#include "features/ads/AdMediator.h"
#include "features/ads/AdNetworkProvider.h"
#include "features/gridflow/lose/ClassicEndStepLoseMessageBox.h"
#include "features/gridflow/mission/ClassicPreliminaryWinMessageBox.h"
#include "features/offers/StarterPackPurchaseHelper.h"
#include "features/play/GameController.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/device/PlaceholderAds.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Lookups.h"
#include "support/Scenario.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline tests {
namespace {

constexpr double DAY_MS = 86'400'000;
/// On an Android tablet with no map complete.
constexpr int STEP_PERIOD = 12;
// Counts as the end of a step because of `lastGrid`. A win without it moves no counter, which the
// first test relies on.
constexpr GameEnded STEP_WON{.win = true, .lastGrid = true};
constexpr Point ANYWHERE{560, 400};

class AdTest : public Scenario {
protected:
    void launch() {
        game().launch();
        ASSERT_TRUE(
            game().advanceUntil([] { return Look::take().screens == std::vector<std::string>{"StartScreen"}; }));
        game().advance(3000);
    }

    static Ref<AdMediator> ads() { return bean<AdMediator>(); }
    static void send(const GameEnded& ended) {
        // Goes through the context's dispatcher, so whatever listens there in the running game
        // reacts as well.
        Runtime::find<Context>()->dispatcher()->dispatch(GameEvent::GAME_ENDED_EVENT, ended);
    }
    static void refuseStarterPack() {
        Runtime::find<Context>()->dispatcher()->dispatch(GameEvent::STARTER_PACK_CANCELLED_EVENT);
    }
    /// Whether an ad card came up, after letting it close by itself.
    bool adShown() {
        // The ad needs time to answer the request before it can show. The second wait outlasts the
        // ad by one second, so that it has closed before the next event is sent.
        game().advance(2 * PlaceholderAds::ANSWER_MS);
        const bool shown = PlaceholderAds::instance().showing();
        game().advance((PlaceholderAds::AD_SECONDS + 1) * 1000.0);
        return shown;
    }
    // Read from the stored data and not from the mediator, so it also proves that the count was
    // saved.
    int displayCount() { return game().stored("current")["cache"]["max"]["adc"].get<int>(); }
};

TEST_F(AdTest, AnInterstitialFollowsEveryTwelfthStepEndAndEveryFifthRefusalOfTheStarterPack) {
    launch();
    // A player who has bought some gems will never be offered the starter pack, which would take the step end.
    TamselDataStore::instance().setIpadPpBought(5);
    // Eleven step ends without an ad, each followed by a grid that was not the last of its step.
    // If those counted too, an ad would come up within this loop.
    for (int step = 1; step < STEP_PERIOD; ++step) {
        send(STEP_WON);
        send({.win = true, .lastGrid = false});
        ASSERT_FALSE(adShown()) << step;
    }
    send(STEP_WON);
    EXPECT_TRUE(adShown());
    EXPECT_EQ(displayCount(), 1);
    EXPECT_EQ(ads()->status().nstep(), 0);

    // The first refusal brings an ad, and then every fifth one after it, so the sixth is next.
    // With the ad from the step end, that makes the count of 3.
    const std::vector<bool> expected{true, false, false, false, false, true};
    for (std::size_t refusal = 0; refusal < expected.size(); ++refusal) {
        refuseStarterPack();
        EXPECT_EQ(adShown(), expected[refusal]) << refusal;
    }
    EXPECT_EQ(displayCount(), 3);
}

TEST_F(AdTest, TheStarterPackTakesTheStepEndsPlaceOnlyForAPlayerWhoHasBoughtNoGems) {
    for (const int gemsBought : {0, 20}) {
        useOptions(Driver::defaults());
        launch();
        TamselDataStore::instance().setIpadPpBought(gemsBought);
        // The helper answers yes in both rounds, so the gems bought are what decides between the
        // starter pack and the ad.
        ASSERT_TRUE(StarterPackPurchaseHelper::willTrigger());
        for (int step = 1; step < STEP_PERIOD; ++step) {
            send(STEP_WON);
        }
        send(STEP_WON);
        EXPECT_EQ(adShown(), gemsBought > 0) << gemsBought;
        // When the starter pack takes the twelfth end, that end is not counted and the counter
        // stays at 11. When the ad shows, the counter goes back to 0.
        EXPECT_EQ(ads()->status().nstep(), gemsBought > 0 ? 0 : STEP_PERIOD - 1);
    }
}

TEST_F(AdTest, AnAdFreePlayerSeesNoAds) {
    for (const auto& [gemsBought, ownsRemoval, advertisable] :
         std::vector<std::tuple<int, bool, bool>>{{30, false, true}, {31, false, false}, {0, true, false}}) {
        useOptions(Driver::defaults());
        launch();
        TamselDataStore::instance().setIpadPpBought(gemsBought);
        TamselDataStore::instance().setBoughtVGNoAds(ownsRemoval);
        refuseStarterPack();
        EXPECT_EQ(adShown(), advertisable) << gemsBought << " " << ownsRemoval;
        send({.win = false, .loseType = LoseType::Health});
        // The video for continuing is an ad too, so its button follows the same rule as the card.
        EXPECT_EQ(ads()->continueButton() != nullptr, advertisable) << gemsBought << " " << ownsRemoval;
    }
}

TEST_F(AdTest, OnADesktopThePlayerClosesTheAdThatCoversTheGameByItsCross) {
    DriverOptions options = Driver::defaults();
    options.game.device = DeviceKind::Desktop;
    useOptions(options);
    launch();
    Player player(game());
    ASSERT_EQ(player.play(1), 1);
    // The first refusal of the starter pack brings an ad, which on a desktop waits for its cross.
    refuseStarterPack();
    game().advance(1000);
    ASSERT_TRUE(Look::take().shows("Fake Desktop Ad\nzone: 1"));
    // The ad is up when this second play starts, so the player has to get past the card to reach
    // its one win.
    EXPECT_EQ(player.play(1), 1);
    EXPECT_FALSE(Look::take().shows("Fake Desktop Ad\nzone: 1"));
}

TEST_F(AdTest, AFailedLoadLetsTheNextRequestLoadAgain) {
    launch();
    const auto network = ads()->providers().front().as<AdNetworkProvider>();
    ASSERT_TRUE(network);
    PlaceholderAds::instance().setPolicy(PlaceholderAds::Policy::Fail);
    // This is the first refusal, which asks for an ad. The policy has to be set before it for that
    // load to fail.
    refuseStarterPack();
    EXPECT_FALSE(adShown());
    // Both flags must be down after the failure, so that nothing is left waiting for a load that
    // has already ended.
    EXPECT_FALSE(network->preloading());
    EXPECT_FALSE(network->autoLaunch());

    PlaceholderAds::instance().setPolicy(PlaceholderAds::Policy::Ready);
    // Five more refusals make six in all, and the sixth is the next one due for an ad. They are
    // sent without a pause, and the single check afterwards finds that ad.
    for (int refusal = 0; refusal < 5; ++refusal) {
        refuseStarterPack();
    }
    EXPECT_TRUE(adShown());
}

TEST_F(AdTest, TheContinueItemIsTheOneNearestToTheContinuesTaken) {
    launch();
    send({.win = false, .loseType = LoseType::Health});
    ASSERT_TRUE(ads()->continueButton());
    const Ref<BoContinue> item = ads()->continueButton()->item;
    ASSERT_TRUE(item);
    // The item's category is the number of the lose type, and it is the item for no continues
    // taken so far.
    EXPECT_EQ(item->category(), static_cast<int>(LoseType::Health));
    EXPECT_EQ(item->nbContinues(), 0);

    send({.win = false, .loseType = LoseType::Quit});
    ASSERT_TRUE(ads()->continueButton());
    // After quitting there is still a button but no item for it, so code that uses the button must
    // allow for an empty item. A won step removes the button itself.
    EXPECT_FALSE(ads()->continueButton()->item);
    send(STEP_WON);
    EXPECT_FALSE(ads()->continueButton());
}

/// A player on the third map, in a star step.
class RewardedContinueTest : public AdTest {
protected:
    static bool playing() { return bean<GameController>("gameController")->isPlaying(); }
    static Ref<SessionModel> session() { return bean<SessionModel>("sessionModel"); }

    void startGrid() {
        launch();
        // Boxes left open from the launch would cover the grid and take the taps meant for it.
        std::ranges::for_each(MessageBoxManager::instance().displayedMessageBoxes(), &IMessageBox::hide);
        // The index counts from 0, so 2 is the third map. The steps before it are marked as won
        // first, then the session is given the map, prepared with its id and sent to its first
        // step.
        const Ref<BoMap> map = StaticData::instance().maps().getMapsBy(BoSaga::MAIN_SAGA_ID).at(2);
        presetStepsWon(*bean<ProgressController>("progressController"), 30);
        finishFirstUse();
        bean<HpModel>("hpModel")->winHp(3);
        bean<GameModel>("gameModel")->setSagaId(BoSaga::MAIN_SAGA_ID);
        session()->setCurrentMap(map);
        bean<GameplaySessionController>("gameplaySessionController")->preInit(map->id());
        bean<GameController>("gameController")->goToStep(0);
        // Waits up to 30 seconds for play to begin. A message box on the way is tapped once a
        // second, as it could otherwise hold up the start.
        for (int second = 0; second < 30 && !playing(); ++second) {
            game().advance(1000);
            if (MessageBoxManager::instance().messageBoxCount() > 0) {
                game().tap(ANYWHERE);
            }
        }
        ASSERT_TRUE(playing());
        game().advance(1000);
    }

    void loseGrid() {
        // With this at 1, a single trap is expected to end the grid.
        session()->setDps(1);
        for (const std::size_t trap : GridLook::take()->traps()) {
            // Checked before each tap, because after the loss a tap would land on whatever has
            // come up over the grid.
            if (playing()) {
                game().tap(GridLook::take()->centers.at(trap));
                game().advance(100);
            }
        }
        ASSERT_TRUE(game().advanceUntil(
            [] { return MessageBoxManager::instance().hasMessageBoxOfType<ClassicEndStepLoseMessageBox>(); }));
        // Gives the box time to settle, so that its buttons are where the tests will tap them.
        game().advance(5000);
    }

    /// 0 until the store has been written.
    double lastTimeStamp() { return game().stored("videoCountdown").value("lastTimeStamp", 0.0); }
};

TEST_F(RewardedContinueTest, TheVideoContinuesALostGridOnceADayForAPlayerWhoHasBoughtGems) {
    startGrid();
    // Below the limit of 30, so this player has bought gems and still gets ads.
    TamselDataStore::instance().setIpadPpBought(20);
    const double before = lastTimeStamp();
    loseGrid();
    const Ref<VideoContinueButton> button = ads()->continueButton();
    ASSERT_TRUE(button);
    // Being handed out by the mediator is not enough: the button also has to be on the stage to be
    // tapped.
    ASSERT_TRUE(button->visible() && button->stage());
    game().tap(button->globalBounds().center());
    game().advance(2 * PlaceholderAds::ANSWER_MS);
    EXPECT_TRUE(PlaceholderAds::instance().showing());
    // The button is nearly transparent while the ad runs.
    EXPECT_DOUBLE_EQ(button->alpha(), 0.1);

    ASSERT_TRUE(game().advanceUntil(playing, 10'000)) << "The video continues the grid";
    // The time is stored when the video has continued the grid, and it is what the limit of one a
    // day can be measured from. The second loss follows within seconds, so no button may come up.
    EXPECT_GT(lastTimeStamp(), before);
    EXPECT_FALSE(ads()->continueButton());
    EXPECT_EQ(session()->dps(), session()->current()->maxDps());

    game().advance(1000);
    loseGrid();
    EXPECT_FALSE(ads()->continueButton()) << "One a day";
}

TEST_F(RewardedContinueTest, AVisitToTheBankLeavesOnlyThePurchaseOfTheContinue) {
    startGrid();
    loseGrid();
    const Ref<VideoContinueButton> button = ads()->continueButton();
    ASSERT_TRUE(button && button->visible());

    // Without the gems, the offer's own button leads to the bank, which is closed without a purchase.
    const Look look = Look::take();
    // The purchase button is found by its place and size: wider than 200, and no higher than one
    // button's height above the video button.
    const auto buy = std::ranges::find_if(look.buttons, [&](const Look::Element& element) {
        return element.bounds.y >= button->globalBounds().y - button->height() && element.bounds.width > 200;
    });
    ASSERT_NE(buy, look.buttons.end());
    // The point is kept because the same place is tapped again after the visit to the bank.
    const Point buyAt = buy->bounds.center();
    game().tap(buyAt);
    // The video button goes as soon as the purchase is chosen, before the bank has opened.
    EXPECT_FALSE(button->visible());
    ASSERT_TRUE(game().advanceUntil(
        [] { return MessageBoxManager::instance().hasMessageBoxOfType<ClassicMorePpMessageBox>(); }, 10'000));
    game().advance(1500);
    tapButton("closeButton");
    ASSERT_FALSE(MessageBoxManager::instance().hasMessageBoxOfType<ClassicMorePpMessageBox>());
    game().advance(1000);
    EXPECT_FALSE(button->visible()) << "The bank's return hands the video in again, which hides it";
    EXPECT_TRUE(MessageBoxManager::instance().hasMessageBoxOfType<ClassicEndStepLoseMessageBox>());

    // Now there are gems enough, so the same button continues the grid where it led to the bank
    // before.
    bean<GameModel>("gameModel")->ppCache()->updatePpTo(1000);
    game().tap(buyAt);
    ASSERT_TRUE(game().advanceUntil(playing, 10'000)) << "The purchase continues the grid";
}

}
}
