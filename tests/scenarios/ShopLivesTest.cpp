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
    EXPECT_TRUE(Look::take().shows("5 LIVES SUCCESSFULLY PURCHASED!"));
    EXPECT_FALSE(isShowing<ClassicMoreHpMessageBox>());
    EXPECT_EQ(stored("user").at("pp"), 8);
    EXPECT_EQ(stored("user_hp").at("hp"), 5);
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
