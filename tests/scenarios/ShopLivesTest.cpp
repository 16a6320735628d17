#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "features/shop/results/ClassicPurchaseSuccessMessageBox.h"
#include "support/OutOfLivesScenario.h"

namespace quarrow::inline tests {
namespace {

using ShopLivesTest = OutOfLivesScenario;

TEST_F(ShopLivesTest, APlayerOutOfLivesRefillsThemWithGems) {
    setGems(20);
    tapCurrentPin();
    EXPECT_TRUE(Look::take().shows("YOU'RE OUT OF LIVES..."));

    tapBuy();
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseSuccessMessageBox>));
    EXPECT_TRUE(Look::take().shows("5\u00A0LIVES SUCCESSFULLY PURCHASED!"));
    EXPECT_FALSE(isShowing<ClassicMoreHpMessageBox>());
    EXPECT_EQ(stored("user").at("pp"), 8);
    EXPECT_EQ(stored("user_hp").at("hp"), 5);
}

// The lives shared one sentence with the gems and the boosters, which the Italian could only hedge: "5 VITE
// ACQUISTATO/I CON SUCCESSO!".
class ShopLivesInItalianTest : public OutOfLivesScenario {
protected:
    void SetUp() override {
        DriverOptions options = Driver::defaults();
        options.game.language = "it";
        useOptions(options);
        OutOfLivesScenario::SetUp();
    }
};

TEST_F(ShopLivesInItalianTest, TheWordsAgreeWithTheLivesBought) {
    setGems(20);
    tapCurrentPin();
    tapBuy("COMPRA PER");
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseSuccessMessageBox>));
    game().advance(1000);
    EXPECT_TRUE(Look::take().shows("5\u00A0VITE ACQUISTATE CON SUCCESSO!"));
    EXPECT_TRUE(Look::take().shows("5\u00A0vite aggiunte al tuo inventario!"));
}

TEST_F(ShopLivesTest, WithTooFewGemsTheBankOpensAndTheLivesStayEmpty) {
    setGems(3);
    tapCurrentPin();
    tapBuy();
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicMorePpMessageBox>));
    game().advance(2000);
    EXPECT_TRUE(Look::take().shows("You don't have enough Gems, get more Gems here"));
    EXPECT_EQ(ClassicMorePpMessageBox::context(), ClassicMorePpMessageBox::CONTEXT_LIFE_PURCHASE);

    game().key({.key = Key::Back});
    game().advance(2000);
    EXPECT_FALSE(isShowing<ClassicMorePpMessageBox>());
    EXPECT_TRUE(isShowing<ClassicMoreHpMessageBox>());
    EXPECT_EQ(stored("user").at("pp"), 3);
    EXPECT_EQ(stored("user_hp").at("hp"), 0);
}

}
}
