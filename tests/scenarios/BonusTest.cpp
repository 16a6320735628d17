/*
 * Plays through the bonus pages of the main saga's first box: their spots, padlocks, purchases,
 * lesson and progress saves. A test sets what is already won or opened in the fixture's fields,
 * then enterPage() launches the game, writes that progress and goes through the map to the page.
 * Most tests next close the popups that arrival brings and tap real screen positions. They judge
 * the outcome by the page, the popups and the progress records, in some cases after a reboot, to
 * see what was saved.
 */
#include "domain/economy/VirtualGoodTypes.h"
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/BonusBoxListSession.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusContentContext.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/store/CanvasBuyableModule.h"
#include "domain/tutorial/TutorialGate.h"
#include "drive/Monkey.h"
#include "drive/Player.h"
#include "features/bonus/BonusPadlockView.h"
#include "features/bonus/BonusSlotAction.h"
#include "features/bonus/PageScreen.h"
#include "features/play/GameController.h"
#include "features/progression/ClassicBonusPageBuyMessageBox.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Lookups.h"
#include "support/Scenario.h"
#include "ui/screens/ScreenController.h"
#include "ui/widgets/SPButton.h"
#include "ui/widgets/slots/SlotSelector.h"

#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

class BonusTest : public Scenario {
protected:
    // Null when there is no screen controller or another screen is shown, so it also serves as the
    // test for being on a page. It is looked up at each use, because leaving and returning may
    // bring another page.
    static Ref<PageScreen> page() {
        const Ref<ScreenController> screens = ScreenController::current();
        return screens ? screens->getScreenOfType<PageScreen>() : nullptr;
    }

    static Ref<ProgressController> progress() { return bean<ProgressController>("progressController"); }

    static Ref<BonusBoxModel> mainBox() {
        return bean<BonusContentFactory>("bonusContentFactory")
            ->getBonusBoxBySagaAndSeason(SeasonState::mainSaga(), SeasonState::seasonIdToSeason(1));
    }

    // True once the page has a progress record, whatever that record holds.
    static bool hasRecord(int pageIdx) {
        return static_cast<bool>(progress()->bonusProgressModel()->getProgress(BoSaga::MAIN_SAGA_ID, 1, pageIdx));
    }

    /// Won before the page is entered, with all their stars.
    int spotsWon = 0;
    /// Opened before the page is entered, with those before it.
    int openedPage = 0;

    /// Arrives on a page of the main quest's first box, once its content has come and it has settled.
    void enterPage(int stepsWon, int pageIdx, bool unlockMode = false) {
        // The order matters: progress can be written only in a launched game, and it must be there
        // before the page reads it on arrival. The fields spotsWon and openedPage therefore have
        // no effect if set after this call.
        launchToStartScreen();
        presetStepsWon(*progress(), stepsWon);
        if (spotsWon > 0) {
            presetSpotsWon(*progress(), mainBox(), spotsWon);
        }
        if (openedPage > 0) {
            // The bonus content is initialised before the box is asked for the page to open.
            StaticData::instance().bonusContentContext()->init();
            progress()->unlockBonusPage(mainBox()->pageAt(openedPage));
        }
        arriveOnPage(pageIdx, unlockMode);
    }

    /// From the start screen, by the map.
    void arriveOnPage(int pageIdx, bool unlockMode = false) {
        finishFirstUse();
        const auto gameModel = bean<GameModel>("gameModel");
        for (const int booster : progress()->unlockedBoosters()) {
            gameModel->rewardedBoostersInventory()->addBooster(booster);
        }
        gameModel->setSagaId(BoSaga::MAIN_SAGA_ID);
        const auto flow = bean<GameController>("gameController");
        flow->goToMap(progress()->season().firstNonCompleteMap(SeasonState::mainSaga()));
        ASSERT_TRUE(game().advanceUntil([] {
            // Asks for exactly these two screens, so the wait ends only when the map has its menu
            // and the previous screen is gone.
            return Look::take().screens == std::vector<std::string>{"MapScreen", "MapMenuScreen"};
        }));
        game().advance(3000);
        flow->goToPage(SeasonState::mainSaga(), SeasonState::seasonIdToSeason(1), pageIdx, unlockMode);
        ASSERT_TRUE(game().advanceUntil([] { return bool(page()); }));
        game().advance(1500);
    }

    /// Closes every popup, as the player would, and lets the page settle.
    void closePopups() {
        MessageBoxManager& popups = MessageBoxManager::instance();
        // Closing one popup may bring up the next, so it goes round again, one second of game time
        // each. The limit of 20 keeps a popup that returns each time from hanging the test.
        for (int tries = 0; popups.messageBoxCount() > 0 && tries < 20; ++tries) {
            for (const Ref<IMessageBox>& popup : popups.displayedMessageBoxes()) {
                popups.hideMessageBox(popup);
            }
            game().advance(1000);
        }
        game().advance(1000);
    }

    // The index starts at 0 and at() throws past the end; the spot at index 2 is level 3.
    static Point spotCenter(std::size_t index) { return page()->spotButtons().at(index)->globalBounds().center(); }

    static std::vector<std::string> spotIds() {
        std::vector<std::string> ids;
        for (const Ref<PictoButton>& spot : page()->spotButtons()) {
            ids.push_back(spot->id());
        }
        return ids;
    }
};

TEST_F(BonusTest, ExplosionValuesGiveTheBurstItsLook) {
    struct Case {
        double explode;
        double alpha;
        double scale;
        bool lower;
    };
    const auto padlock = make<BonusPadlockView>();
    // The scale is a quarter of the explosion value, so 2 gives 0.5. The alpha is full at 0.5 and
    // 1 and gone at both ends, and the lower particles are there from 1 on.
    for (const auto& [explode, alpha, scale, lower] :
         {Case{0, 0, 0, false}, Case{0.5, 1, 0.125, false}, Case{1, 1, 0.25, true}, Case{2, 0, 0.5, true}}) {
        padlock->setExplodeValue(explode);
        EXPECT_DOUBLE_EQ(padlock->particleAlpha(), alpha) << explode;
        // Adding 1 to both sides lets a tiny rounding remainder pass where the expected scale is
        // 0; compared directly, EXPECT_DOUBLE_EQ would allow next to nothing there.
        EXPECT_DOUBLE_EQ(1 + padlock->particleScale(), 1 + scale) << explode;
        EXPECT_EQ(padlock->showsLowerParticles(), lower) << explode;
    }
}

TEST_F(BonusTest, OpenSpotsAreThePlayedOnesAndTheNextAndOnlyTheyStartAGrid) {
    spotsWon = 3;
    enterPage(BonusBoxState::STEPS_TO_OPEN_BOX, 0);
    closePopups();
    const std::vector<std::string> ids = spotIds();
    ASSERT_EQ(ids.size(), 15U);
    // Three spots won plus the next one to play make four open spots, so index 4 is the first
    // closed one. The stars are 3 * 3 out of 15 * 3.
    EXPECT_EQ(std::ranges::count(ids, "button_spot_normal"), 4);
    EXPECT_EQ(ids[4], "button_spot_disabled");
    EXPECT_TRUE(Look::take().shows("9/45"));
    EXPECT_EQ(page()->padlockView()->parent(), nullptr);

    // A closed spot must leave the player on the page; the won one at index 2 can be played again.
    game().tap(spotCenter(7));
    game().advance(1000);
    EXPECT_TRUE(page());
    game().tap(spotCenter(2));
    ASSERT_TRUE(game().advanceUntil([] { return Look::take().screens.front() == "GridScreen"; }));
    const auto scope = bean<GameplaySessionController>("gameplaySessionController");
    EXPECT_TRUE(scope->isBonusContext());
    EXPECT_EQ(scope->currentSpot()->level(), 3);
}

TEST_F(BonusTest, ASpotTapThatStartsNothingGivesThePageItsInputBack) {
    enterPage(BonusBoxState::STEPS_TO_OPEN_BOX, 0);
    closePopups();
    const auto lives = bean<GameModel>("gameModel")->hpCache();
    // Uses up the lives: each call takes a start until one is refused, and the tap below then has
    // nothing to start with.
    while (lives->startGame()) {
    }
    game().tap(spotCenter(0));
    game().advance(1000);
    EXPECT_THAT(Look::take().popups, testing::ElementsAre("ClassicMoreHpMessageBox"));
    closePopups();
    EXPECT_TRUE(page());
    EXPECT_TRUE(page()->touchable());

    // A start already reserved refuses a second one, which is dropped with no popup at all.
    lives->winHp(lives->hpMaxGD());
    ASSERT_TRUE(lives->creditGame());
    game().tap(spotCenter(0));
    game().advance(1000);
    EXPECT_TRUE(Look::take().popups.empty());
    EXPECT_TRUE(page());
    EXPECT_TRUE(page()->touchable());

    // The refused tap has also dropped the reservation, so the next one goes through.
    game().tap(spotCenter(0));
    EXPECT_TRUE(game().advanceUntil([] { return Look::take().screens.front() == "GridScreen"; }));
}

TEST_F(BonusTest, TheSpotLessonEndsWithTheFirstTapOnTheSpotEvenOneThatOnlyDropsAReservedStart) {
    launchToStartScreen();
    presetStepsWon(*progress(), BonusBoxState::STEPS_TO_OPEN_BOX);
    // Stage and reserved start are both set before the page is reached, so that the lesson begins
    // on arrival and its first tap meets the reservation.
    TamselDataStore::instance().setBonusTutoStage(TamselDataStore::BT_STEP_SPOT);
    const auto lives = bean<GameModel>("gameModel")->hpCache();
    ASSERT_TRUE(lives->creditGame());
    arriveOnPage(0);
    closePopups();
    ASSERT_TRUE(TutorialGate::instance().active());

    game().tap(spotCenter(0));
    game().advance(1000);
    // The lesson must end although no grid has started; otherwise the gate would still be active
    // for the second tap.
    EXPECT_FALSE(TutorialGate::instance().active());
    game().tap(spotCenter(0));
    EXPECT_TRUE(game().advanceUntil([] { return Look::take().screens.front() == "GridScreen"; }));
}

TEST_F(BonusTest, APageThatTheStarsReachBreaksItsPadlockOnArrivalAndIsSaved) {
    enterPage(BonusBoxState::STEPS_TO_OPEN_BOX, 2);
    EXPECT_TRUE(page()->isPageAutoUnlockable());
    closePopups();
    game().advance(3000);
    EXPECT_EQ(page()->padlockView()->parent(), nullptr);
    EXPECT_EQ(page()->spotButtons().front()->id(), "button_spot_normal");
    EXPECT_EQ(page()->spotButtons().front()->alpha(), 1);
    // Entering at index 2 leaves a record for index 1 as well.
    EXPECT_TRUE(hasRecord(1));

    // After a reboot the record can only come from what was stored.
    game().reboot();
    launchToStartScreen();
    EXPECT_TRUE(hasRecord(2));
}

TEST_F(BonusTest, ALockedPageIsBoughtForGemsKeptAcrossAKillAndPlayed) {
    // Opening up to index 2 makes index 3 the next page for sale; a page further on would only
    // show its explanation.
    openedPage = 2;
    enterPage(BonusBoxState::STEPS_TO_OPEN_BOX, 3);
    closePopups();
    const auto gems = bean<GameModel>("gameModel")->ppCache();
    gems->updatePpTo(1000);
    // A padlock is on display while it has a parent; an opened page takes it off.
    ASSERT_EQ(page()->padlockView()->parent(), page());
    game().tap(page()->padlockView()->padLock()->globalBounds().center());
    ASSERT_TRUE(game().advanceUntil(
        [] { return Look::take().popups == std::vector<std::string>{"ClassicBonusPageBuyMessageBox"}; }));
    tapText("UNLOCK NOW");
    ASSERT_TRUE(game().advanceUntil([] { return !page()->padlockView()->parent(); }, 10'000));
    // Only a decrease is asked for, so a new price does not break the test.
    EXPECT_LT(gems->pp(), 1000);
    EXPECT_TRUE(hasRecord(3));

    game().reboot();
    launchToStartScreen();
    EXPECT_TRUE(hasRecord(3));
    // The balance is looked up again, as the earlier reference belongs to the game before the
    // reboot.
    EXPECT_LT(bean<GameModel>("gameModel")->ppCache()->pp(), 1000);

    arriveOnPage(3);
    EXPECT_EQ(Player(game()).play(1), 1);
    EXPECT_TRUE(progress()->bonusbox().pageStarsCount(mainBox()->pageAt(3)) > 0);
}

// A price table that sells no page leaves the padlock shut and says so in the log, without breaking the tap.
TEST_F(BonusTest, APageThatIsNotOnSaleStaysLockedWithAWarning) {
    openedPage = 2;
    enterPage(BonusBoxState::STEPS_TO_OPEN_BOX, 3);
    closePopups();
    // The table has one category, and it is empty. It replaces the real one after the page is
    // reached and before the tap, and the assertion that follows makes sure that no page is on
    // sale.
    const auto catalogue = make<CanvasBuyableModule>();
    catalogue->initialize(Json{{std::to_string(VirtualGoodTypes::INVENTORY_ITEM), {{"item_data", Json::object()}}}});
    StaticData::instance().setBuyableModule(catalogue);
    ASSERT_TRUE(StaticData::instance().buyableModule()->getBuyableInfos(VirtualGoodTypes::BONUS_MAP_UNLOCK).empty());

    game().tap(page()->padlockView()->padLock()->globalBounds().center());
    game().advance(2000);
    // Takes the entries out of the game's journal, so that the warning expected here is not left
    // for the fixture to fail the test on.
    const Journal journal = game().takeJournal();
    EXPECT_THAT(journal.errors, testing::IsEmpty());
    EXPECT_THAT(journal.warnings, testing::Contains(testing::HasSubstr("missing MobileBuyableItemInfo")));
    EXPECT_EQ(MessageBoxManager::instance().messageBoxCount(), 0);
    EXPECT_EQ(page()->padlockView()->parent(), page());
    EXPECT_FALSE(hasRecord(3));
}

TEST_F(BonusTest, APadlockBehindAnotherOnlyExplainsItself) {
    // No page was opened beforehand, so the ones before index 5 are still locked and this one
    // cannot be bought yet.
    enterPage(BonusBoxState::STEPS_TO_OPEN_BOX, 5);
    closePopups();
    game().tap(page()->padlockView()->padLock()->globalBounds().center());
    game().advance(500);
    EXPECT_TRUE(
        Look::take().shows("This page is still locked. To know more about it, unlock the previous Bonus Episode!"));
    EXPECT_FALSE(hasRecord(5));
    // The explanation goes away by itself, and no purchase popup may have followed it.
    game().advance(4000);
    EXPECT_EQ(MessageBoxManager::instance().messageBoxCount(), 0);
}

TEST_F(BonusTest, BeyondTheLastPageComesSoonAndTheButtonLeadsBackToTheCurrentLevel) {
    // Fills the first page and two spots of the second, so the current level is on index 1, which
    // is where the button must lead.
    spotsWon = BonusPageModel::MAX_SPOT_PER_PAGE + 2;
    enterPage(BonusBoxState::STEPS_TO_OPEN_BOX, 1000);
    closePopups();
    EXPECT_TRUE(page()->showsComingSoon());
    EXPECT_TRUE(page()->spotButtons().empty());
    EXPECT_TRUE(Look::take().shows("New Bonus Episodes will be available soon! Your journey doesn’t end here: you "
                                   "may unlock new Episodes, win all the Stars and yet solve many Grids!"));

    game().tap(page()->goToButton()->globalBounds().center());
    game().advance(1500);
    EXPECT_EQ(page()->pageIdx(), 1);
    EXPECT_FALSE(page()->goToButton()->parent());
}
TEST_F(BonusTest, EachPageAsksForOneProgressSaveWhenThePlayerRestsOnIt) {
    // A page's flag is lowered when its progress is asked for, so a lowered flag counts as asked.
    const auto asked = [](int pageIdx) { return !mainBox()->pageAt(pageIdx)->needsFriendProgressRefresh; };
    openedPage = 2;
    enterPage(BonusBoxState::STEPS_TO_OPEN_BOX, 0);
    closePopups();
    EXPECT_TRUE(asked(0));

    page()->slotSelector()->selectElement(1);
    game().advance(BonusSlotAction::PAGE_DELAY_MS + 200);
    EXPECT_TRUE(asked(1));
    // Nothing asks during the lock that follows a save.
    page()->slotSelector()->selectElement(2);
    game().advance(BonusSlotAction::PAGE_DELAY_MS + 200);
    EXPECT_FALSE(asked(2));

    // Past it, only the page rested on asks.
    game().advance(BonusSlotAction::LOCK_MS);
    // Page 3 is left after 300 ms, before its delay has run, so its request must be dropped in
    // favour of page 2.
    page()->slotSelector()->selectElement(3);
    game().advance(300);
    page()->slotSelector()->selectElement(2);
    game().advance(BonusSlotAction::PAGE_DELAY_MS + 200);
    EXPECT_TRUE(asked(2));
    EXPECT_FALSE(asked(3));
}

/// The fixture fails it on any error or warning that the inputs cause.
TEST_F(BonusTest, RandomInputOnThePagesBreaksNothing) {
    openedPage = 2;
    enterPage(BonusBoxState::STEPS_TO_OPEN_BOX, 3);
    bean<GameModel>("gameModel")->ppCache()->updatePpTo(1000);
    // Fixed seeds repeat the same inputs at each run, so a failure can be reproduced.
    for (const unsigned seed : {1U, 2U, 3U}) {
        monkey(game(), 150, seed);
        // The inputs may lead away from the bonus pages; the next round then starts again on the
        // page whose index is the seed, here 1 to 3.
        if (!page()) {
            arriveOnPage(static_cast<int>(seed));
        }
    }
    ASSERT_TRUE(page());
    EXPECT_EQ(page()->spotButtons().size(), 15U);
}

}
}
