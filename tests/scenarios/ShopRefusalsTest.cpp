#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/store/BuyMediatorItem.h"
#include "domain/store/IBuyableModule.h"
#include "drive/Offers.h"
#include "drive/Protocol.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "features/shop/lives/ClassicMoreHpMessageBox.h"
#include "features/shop/results/ClassicPurchaseSuccessMessageBox.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/device/SandboxStore.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Lookups.h"
#include "support/PhoneScenario.h"
#include "support/Scenario.h"
#include "ui/popups/system/ClassicPleaseWaitMessageBox.h"

#include <fmt/format.h>

#include <optional>

namespace quarrow::inline tests {
namespace {

constexpr double WAIT_MS = 2000;
/// A little more than the store is waited for.
constexpr double NO_ANSWER_MS = 16'000;
constexpr std::array BOOSTERS{13, 15, 16, 74, 76, 77, 78};

template <class Popup>
bool isShowing() {
    return MessageBoxManager::instance().hasMessageBoxOfType<Popup>();
}

int gems() {
    return bean<PpModel>("ppModel")->pp();
}

int lives() {
    return bean<HpModel>("hpModel")->hp();
}

/// The purchases that the shop turns down or gives up waiting for, and what it tells the player, on each layout.
class ShopRefusalsTest : public Scenario, public testing::WithParamInterface<LayoutKind> {
protected:
    ShopRefusalsTest() : Scenario(GetParam() == LayoutKind::Phone ? phoneOptions() : Driver::defaults()) {}

    static bool phone() { return GetParam() == LayoutKind::Phone; }
    static std::string productId(std::string_view gemPack) { return (phone() ? "pps_" : "pp_") + std::string(gemPack); }

    /// A player who knows about gems and has every booster, on the first screen, with these gems.
    void enter(int withGems) {
        game().launch();
        ASSERT_TRUE(game().advanceUntil([] {
            return std::ranges::count(Look::take().screens, phone() ? "SmartSelectorScreen" : "StartScreen") > 0;
        }));
        game().advance(3000);
        if (!phone()) {
            presetStepsWon(*bean<ProgressController>("progressController"), 20);
        }
        finishFirstUse();
        const auto gameModel = bean<GameModel>("gameModel");
        for (const int booster : BOOSTERS) {
            gameModel->boostersInventory()->addBooster(booster, 0);
            gameModel->rewardedBoostersInventory()->addBooster(booster, 0);
        }
        PpModel& balance = *bean<PpModel>("ppModel");
        balance.updatePpTo(withGems);
        balance.save();
        game().advance(WAIT_MS);
    }

    void buyGemPack(std::string_view gemPack) {
        const auto good = StaticData::instance().buyableModule()->getBuyableInfoByProductId(productId(gemPack));
        ASSERT_TRUE(good) << gemPack;
        Runtime::find<Context>()->dispatcher()->bubble(GameEvent::BUY_EVENT, make<BuyMediatorItem>(good));
        game().advance(WAIT_MS);
    }

    /// Opens the gem bank over the screen, as its button does, and lets it come in.
    void openTheBank() {
        Runtime::find<Context>()->dispatcher()->dispatch(GameEvent::DISPLAY_PP_SHOP, {});
        ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicMorePpMessageBox>));
        game().advance(WAIT_MS);
    }

    /// The BUY button of the bank's first row, if the bank shows one.
    static std::optional<Look::Element> firstRowOfTheBank() {
        const auto buttons = Look::take().buttons;
        const auto row = std::ranges::find(buttons, "BUY", &Look::Element::text);
        return row == buttons.end() ? std::nullopt : std::optional(*row);
    }

    /// Shows the lives popup to a player without lives, and taps its price.
    void buyLives() {
        HpModel& hp = *bean<HpModel>("hpModel");
        while (hp.hp() > 0) {
            hp.startGame();
        }
        const auto popup = make<ClassicMoreHpMessageBox>(false, 0, hp.hpMaxGD());
        popup->display();
        game().advance(WAIT_MS);
        game().tap(popup->element("buttonsGroup").as<Sprite>()->childAt(0)->globalBounds().center());
        game().advance(WAIT_MS);
    }

    /// Some text reads so, whatever its line breaks and letter case.
    static bool showsWords(std::string_view words) {
        const auto flat = [](std::string text) {
            std::ranges::replace(text, '\n', ' ');
            std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            return text;
        };
        return std::ranges::any_of(Look::take().texts,
                                   [&](const auto& text) { return flat(text.text) == flat(std::string(words)); });
    }

    static bool showsButton(std::string_view text) {
        return std::ranges::count(Look::take().buttons, text, &Look::Element::text) > 0;
    }

    /// Taps the button of the popup in front that pays, as a player would.
    void tapThePrice() {
        std::vector<Look::Element> pays;
        std::ranges::copy_if(Look::take().buttons, std::back_inserter(pays), [](const auto& button) {
            return button.name != "closeButton" && !button.text.empty() &&
                   !std::ranges::all_of(button.text, [](unsigned char c) { return std::isdigit(c); });
        });
        ASSERT_FALSE(pays.empty());
        game().tap(pays.back().bounds.center());
        game().advance(WAIT_MS);
    }

    /// Buys a pack from a store that holds the sale, until the purchase gives way with its word.
    void waitInVain(std::string_view gemPack) {
        SandboxStore::instance().setPolicy(SandboxStore::Policy::Hold);
        buyGemPack(gemPack);
        ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseFailMessageBox>, NO_ANSWER_MS));
        game().advance(WAIT_MS);
    }

    /// Buys the starter gems from the bank that the offer's popup opens for want of gems, until the result shows.
    void buyTheStarterGemsFrom(std::string_view offer) {
        showOffer(game(), offer);
        game().advance(WAIT_MS);
        ASSERT_TRUE(showsButton("SPECIAL OFFER"));
        tapThePrice();
        ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicMorePpMessageBox>));
        game().advance(WAIT_MS);
        const auto starterRow = firstRowOfTheBank();
        ASSERT_TRUE(starterRow);
        game().tap(starterRow->bounds.center());
        ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseSuccessMessageBox>));
        game().advance(WAIT_MS);
    }

    /// Closes the result popup, as the back key does.
    void closeResult() {
        ASSERT_TRUE(isShowing<ClassicPurchaseFailMessageBox>());
        game().key({.key = Key::Back});
        game().advance(WAIT_MS);
        EXPECT_FALSE(isShowing<ClassicPurchaseFailMessageBox>());
    }
};

// A store that never answers holds up no spend of gems; the purchase gives way with a word, and the queue moves on.
TEST_P(ShopRefusalsTest, ASilentStoreHoldsUpNoSpendAndItsPurchaseGivesWayWithAWord) {
    enter(30);
    SandboxStore::instance().setPolicy(SandboxStore::Policy::Ignore);
    buyGemPack("10");
    buyLives();
    EXPECT_EQ(lives(), bean<HpModel>("hpModel")->hpMaxGD()) << "the lives wait for the store";
    EXPECT_LT(gems(), 30);
    const int afterLives = gems();

    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseFailMessageBox>, NO_ANSWER_MS));
    game().advance(WAIT_MS);
    EXPECT_TRUE(showsWords("No answer from the store"));
    EXPECT_TRUE(showsWords("If your purchase goes through, it will be added to your inventory as soon as the store "
                           "confirms it."));
    closeResult();

    SandboxStore::instance().setPolicy(SandboxStore::Policy::Approve);
    buyGemPack("50");
    ASSERT_TRUE(game().advanceUntil([&] { return gems() == afterLives + 50; }));
    EXPECT_THAT(SandboxStore::instance().soldProducts(), testing::ElementsAre(productId("50")));
}

// The wait for the store shows until the game gives way to the sale, so that the bank under it takes no second tap on
// a BUY meanwhile: one sale is held, and one word says that the store has not answered.
TEST_P(ShopRefusalsTest, TheWaitShowsUntilTheGameGivesWayToTheSale) {
    enter(30);
    openTheBank();
    const auto row = firstRowOfTheBank();
    ASSERT_TRUE(row);
    SandboxStore::instance().setPolicy(SandboxStore::Policy::Hold);
    game().tap(row->bounds.center());
    for (double waited = WAIT_MS; waited < NO_ANSWER_MS - 2 * WAIT_MS; waited += WAIT_MS) {
        game().advance(WAIT_MS);
        ASSERT_TRUE(isShowing<ClassicPleaseWaitMessageBox>()) << "the wait went after " << waited << " ms";
        game().tap(row->bounds.center());
    }
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseFailMessageBox>, NO_ANSWER_MS));
    game().advance(WAIT_MS);
    EXPECT_FALSE(isShowing<ClassicPleaseWaitMessageBox>());
    EXPECT_EQ(SandboxStore::instance().heldProducts().size(), 1U);
    EXPECT_EQ(MessageBoxManager::instance().messageBoxCount(), 2) << "the bank and one word";
}

// A sale given up on that the store approves while another purchase waits says so, and leaves that purchase's wait
// until its own answer: its success took the wait away, and the bank then took taps on BUY that each became a sale.
TEST_P(ShopRefusalsTest, ALateOrderLeavesTheWaitOfThePurchaseUnderWay) {
    enter(30);
    ASSERT_NO_FATAL_FAILURE(waitInVain("500"));
    closeResult();
    openTheBank();
    const auto row = firstRowOfTheBank();
    ASSERT_TRUE(row);
    game().tap(row->bounds.center());
    game().advance(WAIT_MS);
    ASSERT_EQ(SandboxStore::instance().heldProducts().size(), 2U);
    const auto waits = [] {
        const auto wait = MessageBoxManager::instance().getMessageBoxOfType<ClassicPleaseWaitMessageBox>();
        return wait && !wait->hidden() && !wait->hiding() && wait->visible();
    };
    ASSERT_TRUE(waits());

    ASSERT_TRUE(SandboxStore::instance().answerHeld(true));
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseSuccessMessageBox>));
    game().advance(WAIT_MS);
    EXPECT_EQ(gems(), 530);
    EXPECT_TRUE(showsWords("500\u00A0Gems added to your inventory!")) << "the late order is told over the wait";
    game().key({.key = Key::Back});
    game().advance(WAIT_MS);
    EXPECT_FALSE(isShowing<ClassicPurchaseSuccessMessageBox>());
    EXPECT_TRUE(waits()) << "the purchase under way has not been answered";
    game().tap(row->bounds.center());
    game().advance(WAIT_MS);
    EXPECT_EQ(SandboxStore::instance().heldProducts().size(), 1U) << "a tap on the bank asked for another sale";

    ASSERT_TRUE(SandboxStore::instance().answerHeld(true));
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseSuccessMessageBox>));
    game().advance(WAIT_MS);
    EXPECT_FALSE(waits());
    game().key({.key = Key::Back});
    game().advance(NO_ANSWER_MS);
    EXPECT_THAT(SandboxStore::instance().heldProducts(), testing::IsEmpty());
    EXPECT_EQ(SandboxStore::instance().soldProducts().size(), 2U);
}

// With 9,990 gems, a pack of ten would pass the cap of 9,999: the bank sells none, and says why.
TEST_P(ShopRefusalsTest, APackThatWouldPassTheGemCapIsNotSold) {
    enter(9990);
    openTheBank();
    std::vector<Look::Element> rows;
    std::ranges::copy_if(Look::take().buttons, std::back_inserter(rows),
                         [](const auto& button) { return button.text == "BUY"; });
    ASSERT_FALSE(rows.empty());
    for (const Look::Element& row : rows) {
        game().tap(row.bounds.center());
        ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseFailMessageBox>));
        game().advance(WAIT_MS);
        EXPECT_TRUE(
            showsWords("You have 9990\u00A0Gems. You can hold up to 9999\u00A0Gems. Use some before you buy more!"));
        closeResult();
    }
    EXPECT_EQ(gems(), 9990);
    EXPECT_THAT(SandboxStore::instance().soldProducts(), testing::IsEmpty());
    EXPECT_TRUE(isShowing<ClassicMorePpMessageBox>()) << "the bank stays open";

    // Gems kept beyond the cap are named too.
    bean<PpModel>("ppModel")->doReward({MobileReward::TYPE_PP, 500});
    game().tap(rows.front().bounds.center());
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseFailMessageBox>));
    game().advance(WAIT_MS);
    EXPECT_TRUE(showsWords("You have 9999\u00A0Gems. 491\u00A0Gems are kept for you and come in as you spend Gems. You "
                           "can hold up to 9999\u00A0Gems. Use some before you buy more!"));
}

// A word that the gems would pass the cap names the gems on their way: once they have come, it goes, as its figures
// are no longer the balance's.
TEST_P(ShopRefusalsTest, AWordOfTooManyGemsGoesOnceItsFiguresChange) {
    enter(9400);
    SandboxStore::instance().setPolicy(SandboxStore::Policy::Hold);
    buyGemPack("500");
    buyGemPack("100");
    ASSERT_TRUE(showsWords("You have 9400\u00A0Gems. 500\u00A0more Gems are on their way from the store. You can hold "
                           "up to 9999\u00A0Gems. Use some before you buy more!"));
    ASSERT_TRUE(SandboxStore::instance().answerHeld(true));
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseSuccessMessageBox>));
    game().advance(WAIT_MS);
    EXPECT_FALSE(isShowing<ClassicPurchaseFailMessageBox>());
    game().key({.key = Key::Back});
    game().advance(WAIT_MS);
    EXPECT_THAT(Look::take().popups, testing::IsEmpty());
    EXPECT_EQ(gems(), 9900);
}

// The store answers a pack of 1000 after the game has given up on it, when other gems have filled the balance: what
// it holds is credited, the rest is kept until there is room for it, and the popup says both, as the bank's credit line
// does then. Once the sale is answered, the word that the store had not answered it is gone.
TEST_P(ShopRefusalsTest, APackDeliveredPastTheCapLosesNoGemAndSaysWhatItCreditedAndKept) {
    const struct {
        int balance;
        const char* words;
    } cases[] = {
        {9990, "9\u00A0Gems added to your inventory! 991\u00A0Gems are kept for you and come in as you spend Gems."},
        {9999, "1000\u00A0Gems are kept for you and come in as you spend Gems."},
    };
    enter(8990);
    PpModel& balance = *bean<PpModel>("ppModel");
    for (const auto& round : cases) {
        SCOPED_TRACE(round.balance);
        ASSERT_NO_FATAL_FAILURE(waitInVain("1000"));
        balance.updatePpTo(round.balance);
        balance.save();

        ASSERT_TRUE(SandboxStore::instance().answerHeld(true));
        ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseSuccessMessageBox>));
        game().advance(WAIT_MS);
        EXPECT_TRUE(showsWords(round.words));
        EXPECT_EQ(gems(), 9999);
        EXPECT_EQ(balance.heldGems(), 1000 - (9999 - round.balance));
        game().key({.key = Key::Back});
        game().advance(WAIT_MS);
        EXPECT_FALSE(isShowing<ClassicPurchaseFailMessageBox>()) << "the store was said not to have answered";
        EXPECT_FALSE(isShowing<ClassicPurchaseSuccessMessageBox>());
        // The bank's credit line tells the kept gems beside the balance.
        openTheBank();
        EXPECT_TRUE(showsWords(fmt::format("Current credit 9999 (+{} kept)", balance.heldGems())));
        game().key({.key = Key::Back});
        game().advance(WAIT_MS);
        balance.spend(balance.heldGems());
        balance.updatePpTo(8990);
        balance.save();
    }
}

// With the disk full, the sale's terms cannot be written: nothing is sold, and the player is told so at the tap, over
// the bank.
TEST_P(ShopRefusalsTest, ATapOnBuyWithTheDiskFullSaysAtOnceThatNothingWasSold) {
    enter(30);
    openTheBank();
    const auto row = firstRowOfTheBank();
    ASSERT_TRUE(row);
    game().setDiskFull(true);
    game().tap(row->bounds.center());
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseFailMessageBox>, WAIT_MS));
    game().advance(WAIT_MS);
    EXPECT_TRUE(showsWords("Nothing bought"));
    EXPECT_TRUE(
        showsWords("Your game cannot be saved right now, so nothing was bought and you have not been charged."));
    EXPECT_TRUE(isShowing<ClassicMorePpMessageBox>()) << "the bank stays under the word";
    EXPECT_THAT(SandboxStore::instance().soldProducts(), testing::IsEmpty());
    game().setDiskFull(false);
    game().takeJournal();
}

// A sale given up on does not count against the cap: it may never come, and should it come, what the balance cannot
// hold is kept.
TEST_P(ShopRefusalsTest, ASaleGivenUpOnLeavesThePlayerFreeToBuyUpToTheCap) {
    enter(9400);
    ASSERT_NO_FATAL_FAILURE(waitInVain("500"));
    closeResult();
    SandboxStore::instance().setPolicy(SandboxStore::Policy::Approve);
    game().advance(120'000);
    buyGemPack("100");
    ASSERT_TRUE(game().advanceUntil([] { return gems() == 9500; }));
    EXPECT_FALSE(isShowing<ClassicPurchaseFailMessageBox>());
    ASSERT_TRUE(SandboxStore::instance().answerHeld(true));
    ASSERT_TRUE(game().advanceUntil([] { return gems() == 9999; }));
    EXPECT_EQ(bean<PpModel>("ppModel")->heldGems(), 1);
}

// A late order of the once-chance offer that comes while the starter pack is being bought names its own pack and
// goods, and the starter pack's own answer then names the starter pack, once.
TEST_P(ShopRefusalsTest, EachSuccessNamesWhatItsOwnOrderHandedOut) {
    enter(0);
    ASSERT_NO_FATAL_FAILURE(waitInVain("one_chance_15"));
    closeResult();
    showOffer(game(), "starter");
    game().advance(WAIT_MS);
    tapThePrice();
    ASSERT_THAT(SandboxStore::instance().heldProducts(),
                testing::ElementsAre(productId("one_chance_15"), productId("starter_1")));

    ASSERT_TRUE(SandboxStore::instance().answerHeld(true));
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseSuccessMessageBox>));
    game().advance(WAIT_MS);
    EXPECT_EQ(gems(), 250);
    EXPECT_TRUE(showsWords("Gems and Boosters successfully added!"));
    EXPECT_TRUE(std::ranges::any_of(Look::take().texts, [](const auto& text) {
        return text.text.starts_with("Grand Expedition: 250\u00A0Gems + ");
    })) << "the late order is named as the one being bought";
    game().key({.key = Key::Back});
    game().advance(WAIT_MS);

    ASSERT_TRUE(SandboxStore::instance().answerHeld(true));
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseSuccessMessageBox>));
    game().advance(WAIT_MS);
    const auto starter = std::ranges::count_if(
        Look::take().texts, [](const auto& text) { return text.text.find("Starter Pack:") != std::string::npos; });
    EXPECT_EQ(starter, 1);
    EXPECT_GT(gems(), 250);
}

// The driver offers only what the game would offer: the starter pack until its purchase retires it, and the lives
// while they are not full.
TEST_P(ShopRefusalsTest, TheDriverOffersOnlyWhatTheGameWould) {
    enter(0);
    const auto offer = [&](std::string_view line) { return Json::parse(answer(game(), line)); };
    ASSERT_EQ(offer("offer starter")["ok"], true);
    game().advance(WAIT_MS);
    tapThePrice();
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseSuccessMessageBox>));
    game().key({.key = Key::Back});
    game().advance(WAIT_MS);
    EXPECT_THAT(offer("offer starter").value("error", ""), testing::StartsWith("the starter pack is not on offer"));
    HpModel& hp = *bean<HpModel>("hpModel");
    hp.winHp(hp.missingHp());
    EXPECT_EQ(offer("offer lives").value("error", ""), "the lives are not on offer: they are full");
}

// The lives popup follows the balance with its button as with its credit line: once the gems are there, it shows the
// price that a tap spends.
TEST_P(ShopRefusalsTest, TheLivesPopupShowsThePriceOnceTheGemsAreThere) {
    enter(5);
    HpModel& hp = *bean<HpModel>("hpModel");
    while (hp.hp() > 0) {
        hp.startGame();
    }
    showOffer(game(), "lives");
    game().advance(WAIT_MS);
    ASSERT_TRUE(showsButton("SPECIAL OFFER"));
    setGems(15);
    game().advance(WAIT_MS);
    EXPECT_FALSE(showsButton("SPECIAL OFFER")) << "a tap would spend gems with no price shown";
    EXPECT_TRUE(showsButton("BUY FOR 12"));
    tapThePrice();
    EXPECT_EQ(gems(), 3);
    EXPECT_EQ(lives(), hp.hpMaxGD());
}

// A bank opened for want of gems for the lives says the usual words once the lives fill while it shows, with the
// starter gems on offer or without them: there is nothing left to buy that the gems would lack for.
TEST_P(ShopRefusalsTest, ABankOpenedForTheLivesSaysTheUsualWordsOnceTheyFill) {
    for (const int gemsBought : {0, 10}) {
        SCOPED_TRACE(gemsBought);
        enter(0);
        TamselDataStore::instance().setIpadPpBought(gemsBought);
        HpModel& hp = *bean<HpModel>("hpModel");
        while (hp.hp() > 0) {
            hp.startGame();
        }
        showOffer(game(), "lives");
        game().advance(WAIT_MS);
        tapThePrice();
        ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicMorePpMessageBox>));
        game().advance(WAIT_MS);
        ASSERT_TRUE(showsWords("You don't have enough Gems, get more Gems here"));
        hp.winHp(hp.hpMaxGD());
        game().advance(WAIT_MS);
        ASSERT_TRUE(isShowing<ClassicMorePpMessageBox>());
        EXPECT_FALSE(showsWords("You don't have enough Gems, get more Gems here"));
        EXPECT_TRUE(showsWords("Here you can buy Gems, the currency in Quarrow"));
        game().reboot();
    }
}

// The starter gems bought for a booster that the player could not pay bring the booster too, and the title says so.
// Their result closes the bank and the popup behind it, as it does for lives.
TEST_P(ShopRefusalsTest, TheStarterGemsForABoosterAreGemsAndBoosters) {
    if (phone()) {
        GTEST_SKIP() << "the phone sells no booster from a popup";
    }
    enter(0);
    ASSERT_NO_FATAL_FAILURE(buyTheStarterGemsFrom("booster"));
    EXPECT_EQ(gems(), 14);
    EXPECT_TRUE(showsWords("Gems and Boosters successfully added!"));
    EXPECT_THAT(Look::take().popups, testing::ElementsAre("ClassicPurchaseSuccessMessageBox"));
}

// The result of the starter gems bought from a bank that the lives popup opened closes the bank and that popup: the
// bank dropped its starter row, and the purchase's helper with it, as soon as the gems covered the price, and both
// stayed open behind the result and after it.
TEST_P(ShopRefusalsTest, TheStarterGemsResultClosesTheBankAndThePopupBehindIt) {
    enter(0);
    HpModel& hp = *bean<HpModel>("hpModel");
    while (hp.hp() > 0) {
        hp.startGame();
    }
    ASSERT_NO_FATAL_FAILURE(buyTheStarterGemsFrom("lives"));
    EXPECT_EQ(lives(), hp.hpMaxGD());
    EXPECT_THAT(Look::take().popups, testing::ElementsAre("ClassicPurchaseSuccessMessageBox"));
    game().key({.key = Key::Back});
    game().advance(WAIT_MS);
    EXPECT_THAT(Look::take().popups, testing::IsEmpty());
}

// An order that the store hands over without the terms of its sale, as one sold on another device, credits the
// catalogue's row, and its success says what that gave.
TEST_P(ShopRefusalsTest, AnOrderWithoutTermsSaysWhatItCredited) {
    game().put("sandboxStore", "unconfirmed",
               Json::array({{{"productId", productId("starter_1")}, {"receipt", {{"orderId", "elsewhere-1"}}}}}));
    enter(0);
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseSuccessMessageBox>, NO_ANSWER_MS));
    game().advance(WAIT_MS);
    EXPECT_TRUE(showsWords("Starter Pack: 50\u00A0Gems added to your inventory!"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ShopRefusalsTest, testing::Values(LayoutKind::Tablet, LayoutKind::Phone),
                         [](const testing::TestParamInfo<LayoutKind>& info) {
                             return info.param == LayoutKind::Phone ? "phone" : "tablet";
                         });

}
}
