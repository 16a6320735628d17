/*
 * Exercises the starter pack and once-chance offer under the canvas configuration. Two tests
 * change the player's boosters and gem purchases and ask the static availability checks again
 * after each change. The last builds a small catalogue, checks which product each pack maps to,
 * and follows a purchase from the helper to the buy event on the dispatcher.
 */
#include "domain/economy/VirtualGoodTypes.h"
#include "domain/persistence/CanvasUserInfo.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/BoostersInventory.h"
#include "domain/store/BuyMediatorItem.h"
#include "domain/store/CanvasBuyableModule.h"
#include "domain/store/OnceChanceOfferDataModel.h"
#include "features/offers/PeriodicOfferHelper.h"
#include "features/offers/StarterPackPurchaseHelper.h"
#include "lumo/context/TamselConfig.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline tests {
namespace {

using Helper = StarterPackPurchaseHelper;

/// The starter pack's and the once-chance offer's rules as the web edition has them, over a player who has had the
/// gems lesson.
class WebStarterPackTest : public DomainTest {
protected:
    void SetUp() override {
        startDomain();
        finishFirstUse();
        // Puts TamselConfig in the runtime's LumoasConfig slot; the assertion then confirms that
        // the canvas rules are in force before a test relies on them.
        Runtime::emplace<LumoasConfig, TamselConfig>();
        ASSERT_TRUE(TamselConfig::instance().isCanvas());
    }

    /// Unlocks the boosters that unlock with the levels, in their order, but the last `left` of them.
    void unlockBoostersBut(std::size_t left) const {
        const auto unlocks = StaticGameData::boosterUnlockByLevel();
        // Adding `left` to the index, rather than subtracting it from the unsigned size, avoids
        // wraparound when `left` exceeds the number of unlocks; the loop then adds nothing. With
        // five unlocks and `left` of 1, it adds indices 0 to 3.
        for (std::size_t i = 0; i + left < unlocks.size(); ++i) {
            gameModel->boostersInventory()->addBooster(unlocks[i].itemId, 0);
        }
    }

    bool packAvailable() const {
        return Helper::isStarterPackAvailable(session->userInfo(), *gameModel, progress->season(), nullptr);
    }
    bool starterGemsAvailable() const {
        return Helper::isStartGemsAvailable(progress->season(), nullptr, session->userInfo());
    }
};

TEST_F(WebStarterPackTest, ThePackWaitsForEveryBoosterAndForNoGemsBoughtOnTheWeb) {
    unlockBoostersBut(1);
    EXPECT_FALSE(packAvailable()) << "one booster still locked";
    // Goes through the whole list again, so boosters added by the first call are added a second
    // time along with the last one.
    unlockBoostersBut(0);
    // Without the device's product details and with gems bought on the device, which the web edition does not count.
    TamselDataStore::instance().setIpadPpBought(50);
    EXPECT_TRUE(packAvailable());
    // Only this counter changes between the two checks, so the web purchase alone withdraws the
    // pack.
    session->userInfo()->ppBoughtFb = 10;
    EXPECT_FALSE(packAvailable());
}

TEST_F(WebStarterPackTest, TheStarterGemsWaitForNoGemsBoughtOnTheWeb) {
    winSteps(3);
    TamselDataStore::instance().setIpadPpBought(50);
    EXPECT_TRUE(starterGemsAvailable());
    session->userInfo()->ppBoughtFb = 5;
    EXPECT_FALSE(starterGemsAvailable());
}

TEST_F(WebStarterPackTest, ThePacksAreSoldAsTheirOwnProducts) {
    const int starterGems = StaticData::instance().global().starterGemsId();
    // The offer's pack is available once this has run, before any catalogue is registered; its
    // product is looked up only after setBuyableModule below.
    StaticData::instance().onceChanceOfferData()->initMobileOffer();
    ASSERT_TRUE(PeriodicOfferHelper::pack());
    const int onceChance = PeriodicOfferHelper::pack()->id();
    Json packs;
    for (const int id : {1, starterGems, onceChance}) {
        packs[std::to_string(id)] = {{"pricing_label", "$0.99"}};
    }
    const auto catalogue = make<CanvasBuyableModule>();
    // The catalogue is nested by good type, then "item_data", then pack id, with the numeric ids
    // written as string keys.
    catalogue->initialize(Json{{std::to_string(VirtualGoodTypes::P_PACK), {{"item_data", packs}}}});
    StaticData::instance().setBuyableModule(catalogue);
    ASSERT_TRUE(Helper::StarterPackRegular25());
    EXPECT_EQ(Helper::StarterPackRegular25()->buyableProduct()->productId(), "31_" + std::to_string(starterGems));
    ASSERT_TRUE(PeriodicOfferHelper::product());
    EXPECT_EQ(PeriodicOfferHelper::product()->buyableProduct()->productId(), "31_" + std::to_string(onceChance));

    const auto helper =
        make<Helper>(Ref<EventDispatcher>(dispatcher), Ref<SessionModel>(session), Helper::CONTEXT_ICON);
    ASSERT_TRUE(helper->pack());
    // Fixes the pack id that the expected "31_1" below is built from.
    ASSERT_EQ(helper->pack()->id(), 1);
    std::vector<std::string> bought;
    // Subscribes before the purchase is triggered, so the event is not missed. The handler writes
    // to `bought` by reference, and the match below also demands that exactly one event was sent.
    dispatcher->on(GameEvent::BUY_EVENT, owner(), [&](const Ref<BuyMediatorItem>& item) {
        bought.push_back(item->mInfo->buyableProduct()->productId());
    });
    helper->triggerPurchase();
    EXPECT_THAT(bought, testing::ElementsAre("31_1"));
    // Once the purchase has been triggered, no current starter pack remains.
    EXPECT_FALSE(Helper::currentStarterPack());
}

}
}
