#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "features/shop/results/ClassicPurchaseSuccessMessageBox.h"
#include "features/shop/rows/BaseRow.h"
#include "lumo/context/events/GridEvents.h"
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

}
}
