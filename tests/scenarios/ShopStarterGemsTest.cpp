#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/ProgressController.h"
#include "features/map/MapScreen.h"
#include "features/map/pins/IPinGroup.h"
#include "features/map/pins/PinButton.h"
#include "features/play/GameController.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "features/shop/lives/ClassicMoreHpMessageBox.h"
#include "features/shop/results/ClassicPurchaseSuccessMessageBox.h"
#include "features/shop/rows/BaseRow.h"
#include "features/start/StartScreen.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Scenario.h"
#include "ui/screens/ScreenController.h"

namespace quarrow::inline tests {
namespace {

template <class Popup>
bool isShowing() {
    return MessageBoxManager::instance().hasMessageBoxOfType<Popup>();
}

/// The pin of the step after the 23rd, on the map where a player with 23 steps won lands.
constexpr std::size_t CURRENT_PIN = 8;

/// A player on the third map who knows about gems, has no life left and has never bought gems.
class ShopStarterGemsTest : public Scenario {
protected:
    template <class T>
    static Ref<T> bean(std::string_view id) {
        return Runtime::find<Context>()->bean<T>(id);
    }
    static Ref<MapScreen> map() { return ScreenController::current()->getScreenOfType<MapScreen>(); }
    Ref<Object> _counter = make<Object>();
    Json stored(std::string_view key) { return game().stored("current").at(std::string(key)); }

    void SetUp() override {
        game().launch();
        ASSERT_TRUE(game().advanceUntil([] {
            const auto screens = ScreenController::current();
            return screens && screens->isScreenOfType<StartScreen>();
        }));
        game().advance(3000);
        const auto progress = bean<ProgressController>("progressController");
        presetStepsWon(*progress, 23);
        finishFirstUse();
        const auto gameModel = bean<GameModel>("gameModel");
        for (const int booster : progress->unlockedBoosters()) {
            gameModel->rewardedBoostersInventory()->addBooster(booster);
        }
        HpModel& lives = *bean<HpModel>("hpModel");
        while (lives.hp() > 0) {
            lives.startGame();
        }
        gameModel->setSagaId(BoSaga::MAIN_SAGA_ID);
        bean<GameController>("gameController")
            ->goToMap(progress->season().firstNonCompleteMap(gameModel->currentSaga()));
        ASSERT_TRUE(game().advanceUntil([] { return ScreenController::current()->isScreenOfType<MapScreen>(); }));
        game().advance(4000);
    }

    void setGems(int gems) {
        PpModel& model = *bean<PpModel>("ppModel");
        model.updatePpTo(gems);
        model.save();
    }

    void tapCurrentPin() {
        game().tap(map()->pins().at(CURRENT_PIN)->stepPosition());
        ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicMoreHpMessageBox>));
        game().advance(2000);
    }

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

    void countLivesBought() {
        Runtime::find<Context>()->dispatcher()->on(GameEvent::HK_BOUGHT, _counter,
                                                   [this](const HealthKitBought&) { ++livesBought; });
    }

    int livesBought = 0;

    void tapBuy() {
        const Look look = Look::take();
        const auto buy = std::ranges::find_if(look.buttons, [](const auto& button) {
            return button.text.starts_with("BUY FOR") || button.text == "SPECIAL OFFER";
        });
        ASSERT_NE(buy, look.buttons.end()) << "There is no buy button";
        game().tap(buy->bounds.center());
        game().advance(2000);
    }
};

TEST_F(ShopStarterGemsTest, ABankThatClosesTakesItsStarterGemsWithIt) {
    countLivesBought();
    openBankWithStarterGems();
    game().screenshot("/tmp/bank-starter.png");
    game().key({.key = Key::Back});
    game().advance(2000);
    ASSERT_FALSE(isShowing<ClassicMorePpMessageBox>());

    tapBuy();
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicMorePpMessageBox>));
    game().advance(2000);
    game().tap(bank()->starterGemRow->_btn->globalBounds().center());
    ASSERT_TRUE(game().advanceUntil(&isShowing<ClassicPurchaseSuccessMessageBox>));
    game().advance(2000);
    EXPECT_EQ(livesBought, 1);
    EXPECT_EQ(stored("user_hp").at("hp"), 5);
    EXPECT_EQ(stored("user").at("pp"), 3 + 14);
}

TEST_F(ShopStarterGemsTest, AStarterGemPurchaseUnderWayOutlastsItsBank) {
    countLivesBought();
    openBankWithStarterGems();
    game().tap(bank()->starterGemRow->_btn->globalBounds().center());
    // The bank goes before the store has answered.
    bank()->dispose();
    ASSERT_TRUE(game().advanceUntil([this] { return livesBought > 0; }));
    game().advance(2000);
    EXPECT_EQ(livesBought, 1);
    EXPECT_EQ(stored("user_hp").at("hp"), 5);
}

}
}
