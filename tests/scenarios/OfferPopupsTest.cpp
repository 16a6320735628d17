#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/store/BuyController.h"
#include "domain/store/BuyMediator.h"
#include "domain/store/BuyMediatorItem.h"
#include "domain/store/IBuyableModule.h"
#include "domain/store/OnceChanceOfferDataModel.h"
#include "domain/tutorial/TutorialState.h"
#include "features/ads/ClassicNoAdsOfferMessageBox.h"
#include "features/map/MapScreen.h"
#include "features/offers/ClassicBaseSpecialOfferMessageBox.h"
#include "features/offers/ClassicPpIntroMessageBox.h"
#include "features/offers/ClassicStarterPackLandingMessageBox.h"
#include "features/offers/StarterGemOfferPurchaseHelper.h"
#include "features/play/GameController.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/Runtime.h"
#include "platform/device/SandboxStore.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Scenario.h"
#include "ui/screens/ScreenController.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline tests {
namespace {

using testing::HasSubstr;

constexpr std::array ALL_BOOSTERS{15, 16, 78, 74, 13, 77, 76};
constexpr int STARTER_PACK_GEMS = 60;
constexpr int STARTER_PACK_BOUGHT = 50;
/// The side icon's caption, as its bitmap text reads.
constexpr std::string_view STARTER_PACK_ICON = "get your starter pack!";

template <class T>
Ref<T> bean(std::string_view id) {
    return Runtime::find<Context>()->bean<T>(id);
}

template <class Popup>
Ref<Popup> popup() {
    return MessageBoxManager::instance().getMessageBoxOfType<Popup>();
}

class OfferTest : public Scenario {
protected:
    /// A player who has had the gems lesson, with some boosters, on the first map that is not complete.
    void enterMap(int stepsWon, std::size_t boosters, bool gemsLessonDone = true) {
        game().launch();
        ASSERT_TRUE(
            game().advanceUntil([] { return Look::take().screens == std::vector<std::string>{"StartScreen"}; }));
        game().advance(3000);
        ASSERT_TRUE(game().advanceUntil(&BuyController::ready));
        StaticData::instance().buyableModule()->getProductsFromStore();
        ASSERT_TRUE(game().advanceUntil(
            [] { return StarterPackPurchaseHelper::StarterPackRegular()->buyableProduct()->infoReceived(); }));

        const auto progress = bean<ProgressController>("progressController");
        presetStepsWon(*progress, stepsWon);
        const auto gameModel = bean<GameModel>("gameModel");
        for (const int booster : progress->unlockedBoosters()) {
            gameModel->rewardedBoostersInventory()->addBooster(booster);
        }
        for (std::size_t i = 0; i < boosters; ++i) {
            gameModel->boostersInventory()->addBooster(ALL_BOOSTERS.at(i), 0);
        }
        if (gemsLessonDone) {
            finishFirstUse();
        }
        gameModel->setSagaId(BoSaga::MAIN_SAGA_ID);
        bean<GameController>("gameController")
            ->goToMap(progress->season().firstNonCompleteMap(gameModel->currentSaga()));
        ASSERT_TRUE(game().advanceUntil([] { return Look::take().screens.size() >= 2; }));
    }

    /// Waits for a text, and taps it.
    void tapWhenShown(std::string_view text) {
        ASSERT_TRUE(game().advanceUntil([&] { return Look::take().shows(text); }, 10'000)) << text;
        tapText(text);
    }

    /// Taps the first button whose text starts so.
    void tapButtonStarting(std::string_view start) {
        const Look look = Look::take();
        const auto found = std::ranges::find_if(look.buttons, [&](const auto& b) { return b.text.starts_with(start); });
        ASSERT_NE(found, look.buttons.end()) << "No button reads " << start;
        game().tap(found->bounds.center());
        game().advance(2000);
    }

    Json cache() { return game().stored("current")["cache"]; }
    int ipadPpBought() { return cache()["max"]["ipadppb"].get<int>(); }
    static int gems() { return bean<PpModel>("ppModel")->pp(); }
    static void hideAllPopups() {
        std::ranges::for_each(MessageBoxManager::instance().displayedMessageBoxes(), &IMessageBox::hide);
    }
};

TEST_F(OfferTest, TheStarterPackIconComesBackWhenRefusedAndSellsThePackOnce) {
    enterMap(5, 4);
    game().advance(2000);
    hideAllPopups();
    tapWhenShown(STARTER_PACK_ICON);
    ASSERT_TRUE(game().advanceUntil([] { return popup<ClassicStarterPackLandingMessageBox>() != nullptr; }));
    EXPECT_TRUE(popup<ClassicStarterPackLandingMessageBox>()->userTriggered);
    EXPECT_TRUE(Look::take().shows("GET YOUR STARTER PACK!"));

    // Closed from the side icon: no refusal, and the icon returns.
    game().key({Key::Back});
    ASSERT_TRUE(game().advanceUntil([] { return popup<ClassicStarterPackLandingMessageBox>() == nullptr; }));
    tapWhenShown(STARTER_PACK_ICON);
    ASSERT_TRUE(game().advanceUntil([] { return popup<ClassicStarterPackLandingMessageBox>() != nullptr; }));
    game().advance(1000);

    SandboxStore::instance().setPolicy(SandboxStore::Policy::Cancel);
    tapButtonStarting("BUY FOR");
    EXPECT_TRUE(popup<ClassicStarterPackLandingMessageBox>()) << "A failed purchase leaves the offer open";
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(ipadPpBought(), 0);

    // The result popups belong to the shop; whatever they show, the offer waits for another try.
    for (const auto& other : MessageBoxManager::instance().displayedMessageBoxes()) {
        if (other != popup<ClassicStarterPackLandingMessageBox>()) {
            other->hide();
        }
    }
    game().advance(1000);
    SandboxStore::instance().setPolicy(SandboxStore::Policy::Approve);
    tapButtonStarting("BUY FOR");
    ASSERT_TRUE(game().advanceUntil([] { return popup<ClassicStarterPackLandingMessageBox>() == nullptr; }));
    EXPECT_EQ(gems(), STARTER_PACK_GEMS);
    EXPECT_EQ(ipadPpBought(), STARTER_PACK_BOUGHT);

    hideAllPopups();
    game().advance(3000);
    EXPECT_FALSE(Look::take().shows(STARTER_PACK_ICON)) << "The pack is sold once";
}

}
}
