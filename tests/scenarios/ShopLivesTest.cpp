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

/// A player on the third map who knows about gems, and has no life left.
class ShopLivesTest : public Scenario {
protected:
    template <class T>
    static Ref<T> bean(std::string_view id) {
        return Runtime::find<Context>()->bean<T>(id);
    }
    static Ref<MapScreen> map() { return ScreenController::current()->getScreenOfType<MapScreen>(); }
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

TEST_F(ShopLivesTest, APlayerOutOfLivesRefillsThemWithGems) {
    setGems(20);
    tapCurrentPin();
    EXPECT_TRUE(Look::take().shows("YOU'RE OUT OF LIVES..."));
    game().screenshot("/tmp/bank-lives.png");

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
    game().screenshot("/tmp/bank-short.png");

    game().key({.key = Key::Back});
    game().advance(2000);
    EXPECT_FALSE(isShowing<ClassicMorePpMessageBox>());
    EXPECT_TRUE(isShowing<ClassicMoreHpMessageBox>());
    EXPECT_EQ(stored("user").at("pp"), 3);
    EXPECT_EQ(stored("user_hp").at("hp"), 0);
}

}
}
