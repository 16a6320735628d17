#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "features/shop/results/ClassicPurchaseSuccessMessageBox.h"
#include "features/shop/rows/BaseRow.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/context/events/StoreEvents.h"
#include "platform/inject/Context.h"
#include "support/OutOfLivesScenario.h"

namespace quarrow::inline tests {
namespace {

/// A player on the third map who knows about gems, has no life left and has never bought gems.
class ShopStarterGemsTest : public OutOfLivesScenario {
protected:
    /// Asks for the lives, which the gems cannot pay, and waits for the bank with its starter gems.
    void openBankWithStarterGems() {
        setGems(3);
        tapCurrentPin();
        tapBuy();
        ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicMorePpMessageBox>));
        game().advance(2000);
        ASSERT_TRUE(bank()->starterGemRow);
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
