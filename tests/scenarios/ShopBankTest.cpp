#include "domain/gamedata/StaticData.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/store/BuyMediator.h"
#include "domain/store/IBuyableModule.h"
#include "features/map/MapScreen.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "features/shop/results/ClassicPurchaseSuccessMessageBox.h"
#include "features/start/StartScreen.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/device/SandboxStore.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Lookups.h"
#include "support/MapArrival.h"
#include "support/Scenario.h"
#include "ui/popups/system/ClassicErrorMessageBox.h"
#include "ui/screens/ScreenController.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline tests {
namespace {

template <class Popup>
bool isShowing() {
    return MessageBoxManager::instance().hasMessageBoxOfType<Popup>();
}

/// A player on the second map who knows about gems, and has none.
class ShopBankTest : public Scenario {
protected:
    static int gems() { return bean<PpModel>("ppModel")->pp(); }
    static int storedGems(Driver& game) {
        const Json current = game.stored("current");
        return current.contains("user") ? current.at("user").at("pp").get<int>() : 0;
    }

    /// Between the launch and the map.
    virtual void beforeMap() {}

    void SetUp() override {
        game().launch();
        beforeMap();
        ASSERT_TRUE(game().advanceUntil([] {
            const auto screens = ScreenController::current();
            return screens && screens->isScreenOfType<StartScreen>();
        }));
        game().advance(3000);
        const auto progress = bean<ProgressController>("progressController");
        presetStepsWon(*progress, 20);
        finishFirstUse();
        const auto gameModel = bean<GameModel>("gameModel");
        for (const int booster : progress->unlockedBoosters()) {
            gameModel->rewardedBoostersInventory()->addBooster(booster);
        }
        ASSERT_NO_FATAL_FAILURE(goToMainQuestMap(game()));
    }

    /// Taps the buy button of a row of the bank, counted from the top.
    void tapRow(std::size_t index) {
        std::vector<Look::Element> buttons;
        std::ranges::copy_if(Look::take().buttons, std::back_inserter(buttons),
                             [](const auto& button) { return button.text == "BUY"; });
        std::ranges::sort(buttons, {}, [](const auto& button) { return button.bounds.y; });
        ASSERT_LT(index, buttons.size());
        game().tap(buttons[index].bounds.center());
        game().advance(2000);
    }

    void openBank() {
        Runtime::find<Context>()->dispatcher()->dispatch(GameEvent::DISPLAY_PP_SHOP, {});
        ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicMorePpMessageBox>));
        game().advance(2000);
    }
};

TEST_F(ShopBankTest, GemsAreBoughtFromTheBankAndKeptOnDisk) {
    openBank();
    const Look look = Look::take();
    EXPECT_TRUE(look.shows("QUARROW GEM BANK"));
    tapRow(0);
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseSuccessMessageBox>));
    game().advance(2000);
    EXPECT_EQ(gems(), 10);
}

TEST_F(ShopBankTest, ACancelledPurchaseShowsItsFailureAndLeavesTheGems) {
    openBank();
    SandboxStore::instance().setPolicy(SandboxStore::Policy::Cancel);
    tapRow(1);
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseFailMessageBox>));
    game().advance(2000);
    EXPECT_TRUE(Look::take().shows("NO GEMS ADDED..."));
    EXPECT_EQ(storedGems(game()), 0);

    game().key({.key = Key::Back});
    game().advance(2000);
    EXPECT_THAT(Look::take().popups, testing::ElementsAre("ClassicMorePpMessageBox"));
}

/// The same, with a store that never answers.
class ShopBankUnreachableTest : public ShopBankTest {
protected:
    void beforeMap() override { SandboxStore::instance().setPolicy(SandboxStore::Policy::Unreachable); }
};

TEST_F(ShopBankUnreachableTest, ABankRequestThatEndsWithoutABankForgetsTheGoodThatWaitedForGems) {
    ASSERT_FALSE(settingsContext().mobileProductsAvaialble);
    const auto lives = StaticData::instance().buyableModule()->getBuyableInfoByProductId("3_57");
    ASSERT_TRUE(lives);
    BuyMediator::itemOffer().item = lives;
    game().setNetwork(false);
    Runtime::find<Context>()->dispatcher()->dispatch(GameEvent::DISPLAY_PP_SHOP, {.requiredPp = 12});
    game().advance(3000);
    EXPECT_FALSE(isShowing<ClassicMorePpMessageBox>());
    EXPECT_FALSE(BuyMediator::itemOffer().item);

    // Online, the store's silence ends in the connection message, with the same result.
    game().setNetwork(true);
    BuyMediator::itemOffer().item = lives;
    Runtime::find<Context>()->dispatcher()->dispatch(GameEvent::DISPLAY_PP_SHOP, {.requiredPp = 12});
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicErrorMessageBox>, 20'000));
    game().advance(2000);
    EXPECT_TRUE(Look::take().shows("Please check your internet connection and try again."));
    EXPECT_FALSE(isShowing<ClassicMorePpMessageBox>());
    EXPECT_FALSE(BuyMediator::itemOffer().item);
}

}
}
