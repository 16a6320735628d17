#include "domain/economy/VirtualGoodTypes.h"
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/CacheSerizalizer.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/SessionModel.h"
#include "domain/store/BuyMediator.h"
#include "domain/store/IBuyableModule.h"
#include "domain/store/OnceChanceOfferDataModel.h"
#include "features/offers/PeriodicOfferHelper.h"
#include "features/offers/StarterGemOfferPurchaseHelper.h"
#include "platform/device/SandboxStore.h"
#include "platform/inject/Context.h"
#include "support/DomainTest.h"
#include "support/FirstUse.h"
#include "support/Lookups.h"
#include "support/PhoneScenario.h"
#include "support/Scenario.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline tests {
namespace {

constexpr double WAIT_MS = 3000;
/// Long enough for the success to show, and too short for a batch to be written.
constexpr double PROMPT_MS = 2000;
/// Levels won on the phone, and steps won on the tablet, where the starter pack has grown past the first.
constexpr int LEVELS_WON = 23;
constexpr int STEPS_WON = 100;
constexpr std::array BOOSTERS{13, 15, 16, 74, 76, 77, 78};
constexpr int LEVELS_A_PAGE = 15;

/// What the player holds that a paid product may change.
struct Holdings {
    int gems = 0;
    int lives = 0;
    std::map<int, int> boosters;
    int offerPeriodAnswered = 0;

    bool operator==(const Holdings&) const = default;

    friend void PrintTo(const Holdings& held, std::ostream* out) {
        *out << held.gems << " gems, " << held.lives << " lives, period " << held.offerPeriodAnswered << ", boosters";
        for (const auto& [id, count] : held.boosters) {
            *out << " " << id << ":" << count;
        }
    }
};

Holdings holdings() {
    const auto gameModel = bean<GameModel>("gameModel");
    Holdings held{.gems = bean<PpModel>("ppModel")->pp(),
                  .lives = bean<HpModel>("hpModel")->hp(),
                  .boosters = {},
                  .offerPeriodAnswered = TamselDataStore::instance().periodicOfferId()};
    for (const int id : BOOSTERS) {
        held.boosters[id] = gameModel->boostersInventory()->getBoostersCount(id) +
                            gameModel->rewardedBoostersInventory()->getBoostersCount(id);
    }
    return held;
}

/// What the success popup says was added, such as "Starter Pack: 60 Gems + 1 x Row Solver".
std::string saidAdded() {
    const Look look = Look::take();
    const auto found = std::ranges::find(look.texts, "_description", &Look::Element::name);
    if (found == look.texts.end()) {
        return "";
    }
    std::string words = found->text;
    std::ranges::replace(words, '\n', ' ');
    return words;
}

Ref<SessionModel> session() {
    return bean<SessionModel>("sessionModel");
}

Ref<EventDispatcher> dispatcher() {
    return Runtime::find<Context>()->dispatcher();
}

Ref<MobileBuyableItemInfo> good(const std::string& productId) {
    return StaticData::instance().buyableModule()->getBuyableInfoByProductId(productId);
}

/// Buys the starter gems from the bank's row, for a good that the player could not pay.
std::string buyStarterGemsFor(const Ref<MobileBuyableItemInfo>& waiting) {
    BuyMediator::itemOffer().attach(waiting);
    const auto helper = make<StarterGemOfferPurchaseHelper>(dispatcher(), session());
    helper->triggerPurchase();
    return helper->packInfo()->buyableProduct()->productId();
}

/// The lives popup's health kit, for lives that have run out.
Ref<MobileBuyableItemInfo> livesRefill() {
    const HpModel& lives = *bean<HpModel>("hpModel");
    const auto kits = StaticData::instance().buyableModule()->getBuyableInfos(VirtualGoodTypes::HK);
    const auto kit =
        std::ranges::max(kits, {}, [](const auto& good) { return good->buyableProduct()->displayAmountInt(); });
    kit->buyableProduct()->displayAmount = std::to_string(lives.hpMaxGD() - lives.hp());
    return kit;
}

/// A paid product sold by one of the offers, on one layout; `buy` asks for it and names the store's product.
struct PaidProduct {
    std::string name;
    LayoutKind layout;
    std::function<std::string()> buy;

    friend void PrintTo(const PaidProduct& product, std::ostream* out) { *out << product.name; }
};

class SaleDeliveryTest : public Scenario, public testing::WithParamInterface<PaidProduct> {
protected:
    SaleDeliveryTest() : Scenario(optionsOf(GetParam().layout)) {}

    static DriverOptions optionsOf(LayoutKind layout) {
        return layout == LayoutKind::Phone ? phoneOptions() : Driver::defaults();
    }

    bool phone() const { return GetParam().layout == LayoutKind::Phone; }

    void launchToFirstScreen() {
        game().launch();
        ASSERT_TRUE(game().advanceUntil([this] {
            const Look look = Look::take();
            return std::ranges::count(look.screens, phone() ? "SmartSelectorScreen" : "StartScreen") > 0;
        }));
        game().advance(WAIT_MS);
    }

    /// A player who knows about gems, has every booster unlocked, few gems and no life left.
    void enterGame() {
        ASSERT_NO_FATAL_FAILURE(launchToFirstScreen());
        const auto progress = bean<ProgressController>("progressController");
        if (phone()) {
            const auto levels = bean<SmartProgressController>("progressController")->smartProgressCache();
            for (int level = 0; level < LEVELS_WON; ++level) {
                levels->addStars(3, level / LEVELS_A_PAGE, level % LEVELS_A_PAGE);
            }
        } else {
            presetStepsWon(*progress, STEPS_WON);
        }
        finishFirstUse();
        const auto gameModel = bean<GameModel>("gameModel");
        for (const int booster : BOOSTERS) {
            gameModel->boostersInventory()->addBooster(booster, 0);
            gameModel->rewardedBoostersInventory()->addBooster(booster);
        }
        PpModel& gems = *bean<PpModel>("ppModel");
        gems.updatePpTo(3);
        gems.save();
        HpModel& lives = *bean<HpModel>("hpModel");
        while (lives.hp() > 0) {
            lives.startGame();
        }
        lives.save();
        progress->save();
        {
            // On the phone the models wait for a sync point: all of this is on disk before the purchase.
            const CacheSerizalizer::WrittenTogether setUp;
        }
        game().advance(WAIT_MS);
    }
};

// The store sells while the game is away, as when a payment completes in the background and the game is killed before
// it hears of it: the next launch delivers what the offer sold, as a purchase that nothing interrupted does, and a kill
// just after that credit leaves all of it, the offer's period answered included.
TEST_P(SaleDeliveryTest, AnOrderThatArrivesAtTheNextLaunchDeliversWhatWasSold) {
    ASSERT_NO_FATAL_FAILURE(enterGame());
    const Holdings before = holdings();
    GetParam().buy();
    ASSERT_TRUE(game().advanceUntil([&] { return holdings().gems != before.gems; }));
    game().advance(WAIT_MS);
    const Holdings bought = holdings();
    const std::string said = saidAdded();
    ASSERT_THAT(said, testing::HasSubstr("\u00A0Gems"));
    ASSERT_TRUE(bought.boosters != before.boosters || bought.lives != before.lives ||
                bought.offerPeriodAnswered != before.offerPeriodAnswered)
        << "each of these products brings more than its gems";

    useOptions(optionsOf(GetParam().layout));
    ASSERT_NO_FATAL_FAILURE(enterGame());
    ASSERT_EQ(holdings(), before);
    SandboxStore::instance().setPolicy(SandboxStore::Policy::Ignore);
    const std::string productId = GetParam().buy();
    // The store hands the order back with the tag that the sale was asked with, as the save keeps it with its terms.
    const Json save = game().stored(CacheSerizalizer::dataFileName());
    const Json sales = json::field(json::field(save, "owed_sales"), "sales");
    ASSERT_FALSE(sales.empty());
    const Json tag = json::field(sales.back(), "tag");
    // Killed at once: the store has taken the order, the game has credited nothing.
    game().reboot();
    game().put("sandboxStore", "unconfirmed",
               Json::array({{{"productId", productId}, {"receipt", {{"orderId", "sandbox-1"}}}, {"tag", tag}}}));
    game().put("sandboxStore", "orders", 1);
    game().put("sandboxStore", "sold", Json::array({productId}));
    ASSERT_NO_FATAL_FAILURE(launchToFirstScreen());
    ASSERT_TRUE(game().advanceUntil([&] { return holdings().gems != before.gems; }));
    game().advance(PROMPT_MS);
    EXPECT_EQ(saidAdded(), said) << "the success names other goods than those delivered";
    game().reboot();
    ASSERT_NO_FATAL_FAILURE(launchToFirstScreen());
    game().advance(WAIT_MS);
    EXPECT_EQ(holdings(), bought);
    EXPECT_TRUE(game().advanceUntil([] { return SandboxStore::instance().unconfirmedProducts().empty(); }))
        << "the order is not confirmed";
    // The journal's warnings of a kill are those of the game's own notices.
    game().journal();
}

std::string buyStarterPack() {
    const auto helper =
        make<StarterPackPurchaseHelper>(dispatcher(), session(), StarterPackPurchaseHelper::CONTEXT_ICON);
    helper->triggerPurchase();
    return StarterPackPurchaseHelper::StarterPackRegular()->buyableProduct()->productId();
}

std::string buyOnceChanceOffer() {
    const auto helper = make<PeriodicOfferHelper>(dispatcher(), session());
    PeriodicOfferHelper::model().initMobileOffer();
    // As its popup's buy button does.
    helper->processSuccess();
    helper->processBuy();
    return PeriodicOfferHelper::product()->buyableProduct()->productId();
}

std::string buyStarterGemsForLives() {
    return buyStarterGemsFor(livesRefill());
}

std::string buyStarterGemsForABooster() {
    return buyStarterGemsFor(good("7_16"));
}

INSTANTIATE_TEST_SUITE_P(
    Offers, SaleDeliveryTest,
    testing::Values(PaidProduct{"starter pack", LayoutKind::Tablet, buyStarterPack},
                    PaidProduct{"starter pack on the phone", LayoutKind::Phone, buyStarterPack},
                    PaidProduct{"starter gems for lives", LayoutKind::Tablet, buyStarterGemsForLives},
                    PaidProduct{"starter gems for lives on the phone", LayoutKind::Phone, buyStarterGemsForLives},
                    PaidProduct{"starter gems for a booster", LayoutKind::Tablet, buyStarterGemsForABooster},
                    PaidProduct{"once-chance offer", LayoutKind::Tablet, buyOnceChanceOffer},
                    PaidProduct{"once-chance offer on the phone", LayoutKind::Phone, buyOnceChanceOffer}),
    [](const testing::TestParamInfo<PaidProduct>& info) {
        std::string name = info.param.name;
        std::ranges::replace_if(
            name, [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

}
}
