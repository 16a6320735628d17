#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "features/shop/results/ClassicPurchaseSuccessMessageBox.h"
#include "features/shop/rows/BaseRow.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/context/events/StoreEvents.h"
#include "platform/inject/Context.h"
#include "support/OutOfLivesScenario.h"

#include <fmt/format.h>

namespace quarrow::inline tests {
namespace {

/// A player on the third map who knows about gems, has no life left and has never bought gems.
class ShopStarterGemsTest : public OutOfLivesScenario {
protected:
    /// Asks for the lives, which the gems cannot pay, and waits for the bank with its starter gems.
    void openBankWithStarterGems() {
        setGems(3);
        if (!isShowing<ClassicMoreHpMessageBox>()) {
            tapCurrentPin();
        }
        tapBuy();
        ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicMorePpMessageBox>));
        game().advance(2000);
        ASSERT_TRUE(bank()->starterGemRow);
    }

    /// Asks for the lives, has them change by a life before the tap on the popup's price, opens the bank by that tap,
    /// changes them again while it shows, and buys its starter gems.
    void expectTheRowToFollowTheLives(int beforeTheTap, int whileTheBankShows) {
        HpModel& model = *bean<HpModel>("hpModel");
        const auto change = [&](int lives) {
            for (int life = 0; life > lives; --life) {
                model.startGame();
            }
            model.winHp(std::max(0, lives));
        };
        const auto offer = [&] {
            return fmt::format("Buy {}\u00A0Lives and get 14\u00A0Free Gems!", model.hpMaxGD() - lives());
        };
        tapCurrentPin();
        change(beforeTheTap);
        openBankWithStarterGems();
        EXPECT_EQ(bankText("_tfTop").text, offer());
        change(whileTheBankShows);
        game().advance(100);
        EXPECT_EQ(bankText("_tfTop").text, offer());

        const int missing = model.hpMaxGD() - lives();
        game().tap(bank()->starterGemRow->_btn->globalBounds().center());
        ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseSuccessMessageBox>));
        game().advance(2000);
        EXPECT_EQ(lives(), 5);
        EXPECT_EQ(stored("user_hp").at("hp"), 5);
        // The result names the lives as every count is named, held to its noun.
        EXPECT_TRUE(anyTextHas(fmt::format("+ {}\u00A0Lives", missing)));
    }

    static bool anyTextHas(std::string_view words) {
        return std::ranges::any_of(Look::take().texts,
                                   [&](const auto& text) { return text.text.find(words) != std::string::npos; });
    }

    static Ref<ClassicMorePpMessageBox> bank() {
        return MessageBoxManager::instance().getMessageBoxOfType<ClassicMorePpMessageBox>();
    }

    static int lives() { return bean<HpModel>("hpModel")->hp(); }

    /// The text of the bank of that name.
    static Look::Element bankText(std::string_view name) {
        const Look look = Look::take();
        const auto found = std::ranges::find(look.texts, name, &Look::Element::name);
        return found == look.texts.end() ? Look::Element{} : *found;
    }
};

TEST_F(ShopStarterGemsTest, ABankThatClosesTakesItsStarterGemsWithIt) {
    openBankWithStarterGems();
    game().key({.key = Key::Back});
    game().advance(2000);
    ASSERT_FALSE(isShowing<ClassicMorePpMessageBox>());

    tapBuy();
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicMorePpMessageBox>));
    game().advance(2000);
    game().tap(bank()->starterGemRow->_btn->globalBounds().center());
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseSuccessMessageBox>));
    game().advance(2000);
    EXPECT_EQ(stored("user_hp").at("hp"), 5);
    EXPECT_EQ(stored("user").at("pp"), 3 + 14);
}

// The row named the lives that it fills as they were when the bank opened: a life that came back or went while the
// bank showed left it saying 5 where it filled 4, or 4 where 5 were missing, and the purchase delivered what the popup
// below had counted at its tap.
TEST_F(ShopStarterGemsTest, TheStarterGemsRowFollowsALifeThatComesBack) {
    expectTheRowToFollowTheLives(0, +1);
}

TEST_F(ShopStarterGemsTest, TheStarterGemsRowFollowsALifeThatGoes) {
    expectTheRowToFollowTheLives(+1, -1);
}

// Lives filled while the bank showed leave its starter gems with nothing to fill: the row goes with the popup below.
TEST_F(ShopStarterGemsTest, FullLivesTakeTheStarterGemsRowAway) {
    openBankWithStarterGems();
    bean<HpModel>("hpModel")->winHp(5);
    game().advance(2000);
    ASSERT_TRUE(isShowing<ClassicMorePpMessageBox>());
    EXPECT_FALSE(bank()->starterGemRow);
    EXPECT_EQ(bankText("_tfTop").text, "");
}

TEST_F(ShopStarterGemsTest, AStarterGemPurchaseUnderWayOutlastsItsBank) {
    openBankWithStarterGems();
    game().tap(bank()->starterGemRow->_btn->globalBounds().center());
    // The bank goes before the store has answered.
    bank()->dispose();
    ASSERT_TRUE(game().advanceUntil([] { return lives() > 0; }));
    game().advance(2000);
    EXPECT_EQ(lives(), 5);
    EXPECT_EQ(stored("user_hp").at("hp"), 5);
}
// Once a pack bought from the bank has raised the balance to the price of the lives, the bank said still that the gems
// were lacking and offered the starter gems with the lives, which the popup below now sells for gems; and the balance
// line kept its left edge where the shorter line had been centred.
TEST_F(ShopStarterGemsTest, ABankWhosePriceIsCoveredSaysSoAndKeepsItsBalanceCentred) {
    openBankWithStarterGems();
    ASSERT_EQ(bankText("_description").text, "You don't have enough Gems, get more Gems here");
    const Look look = Look::take();
    const auto largest = std::ranges::max_element(
        look.buttons, {}, [](const auto& button) { return button.text == "BUY" ? button.bounds.y : -1; });
    game().tap(largest->bounds.center());
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseSuccessMessageBox>));
    game().advance(2000);
    game().key({.key = Key::Back});
    game().advance(2000);
    ASSERT_TRUE(isShowing<ClassicMorePpMessageBox>());
    ASSERT_GT(bean<PpModel>("ppModel")->pp(), 100);
    EXPECT_EQ(bankText("_description").text, "Here you can buy Gems, the currency in Quarrow");
    EXPECT_FALSE(bank()->starterGemRow);
    const Look::Element credit = bankText("_credits");

    // The same bank opened afresh.
    game().key({.key = Key::Back});
    game().advance(2000);
    game().key({.key = Key::Back});
    game().advance(2000);
    ASSERT_FALSE(isShowing<ClassicMorePpMessageBox>());
    Runtime::find<Context>()->dispatcher()->dispatch(GameEvent::DISPLAY_PP_SHOP, {});
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicMorePpMessageBox>));
    game().advance(2000);
    EXPECT_EQ(bankText("_credits").text, credit.text);
    EXPECT_EQ(bankText("_credits").bounds.x, credit.bounds.x);
}

}
}
