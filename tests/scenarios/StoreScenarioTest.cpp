#include "domain/gamedata/StaticData.h"
#include "domain/player/PpModel.h"
#include "domain/store/BuyController.h"
#include "domain/store/BuyMediatorItem.h"
#include "domain/store/IBuyableModule.h"
#include "domain/store/PromoDataModel.h"
#include "lumo/i18n/LocaleController.h"
#include "lumo/messagebox/IMessageBoxSequencer.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/Runtime.h"
#include "platform/device/SandboxStore.h"
#include "platform/inject/Context.h"
#include "platform/storage/Storage.h"
#include "support/Scenario.h"
#include "support/SyncCount.h"
#include "ui/popups/system/WMemoryMessageBox.h"

namespace quarrow {
namespace {

class StoreScenarioTest : public Scenario {
protected:
    void launch() {
        game().launch();
        ASSERT_TRUE(game().advanceUntil(&BuyController::ready));
    }

    void buy(std::string_view productId) {
        const auto good = StaticData::instance().buyableModule()->getBuyableInfoByProductId(productId);
        Runtime::find<Context>()->dispatcher()->bubble(GameEvent::BUY_EVENT, make<BuyMediatorItem>(good));
        game().advance(2 * SandboxStore::ANSWER_MS);
    }

    static int gems() { return Runtime::find<Context>()->bean<PpModel>("ppModel")->pp(); }
};

TEST_F(StoreScenarioTest, APurchaseThatWasPaidButNotDeliveredArrivesOnceAtTheNextLaunch) {
    launch();
    buy("pp_10");
    BuyController::statics().ProcessPayments = false;
    buy("pp_50");
    EXPECT_EQ(gems(), 10);
    // The first is confirmed once its credit is durable, which the end of the game waits for.
    game().quit();
    game().reboot();
    launch();
    EXPECT_TRUE(game().advanceUntil([] { return gems() != 10; }));
    EXPECT_EQ(gems(), 60);
    Storage::instance().settle();
    EXPECT_THAT(SandboxStore::instance().unconfirmedProducts(), testing::IsEmpty());
}

// While payments are not processed nothing is credited, and no popup says that gems were added.
TEST_F(StoreScenarioTest, APurchaseThatIsNotProcessedClaimsNoCredit) {
    launch();
    BuyController::statics().ProcessPayments = false;
    const int before = gems();
    buy("pp_10");
    game().advance(1000);
    EXPECT_EQ(gems(), before);
    EXPECT_THAT(Look::take().popups, testing::Not(testing::Contains("ClassicPurchaseSuccessMessageBox")));

    BuyController::statics().ProcessPayments = true;
    buy("pp_10");
    game().advance(1000);
    EXPECT_EQ(gems(), before + 10);
    EXPECT_THAT(Look::take().popups, testing::Contains("ClassicPurchaseSuccessMessageBox"));
}

/// While it lives, every sync of the disk takes so much longer, as on a machine busy with other writes.
class BusyDisk {
public:
    explicit BusyDisk(std::chrono::milliseconds delay) { SyncCount::slowBy(delay); }
    ~BusyDisk() { SyncCount::slowBy({}); }
    BusyDisk(const BusyDisk&) = delete;
    BusyDisk& operator=(const BusyDisk&) = delete;
};

// A driven game's time runs far ahead of the disk's. On a busy disk the store still hears of the purchase in the turns
// of the game that a quick disk gives, and the saves are not told of as waiting for it.
TEST_F(StoreScenarioTest, ABusyDiskConfirmsAPurchaseInTheGamesTimeOfAQuickOne) {
    launch();
    const BusyDisk busy(std::chrono::milliseconds(500));
    buy("pp_10");
    game().advance(1000);
    EXPECT_EQ(gems(), 10);
    EXPECT_THAT(SandboxStore::instance().unconfirmedProducts(), testing::IsEmpty());
    game().advance(5000);
    MessageBoxManager& popups = MessageBoxManager::instance();
    EXPECT_FALSE(popups.hasMessageBoxOfType<WMemoryMessageBox>() ||
                 popups.sequencer()->hasMessageBoxOfType<WMemoryMessageBox>());
}

TEST_F(StoreScenarioTest, TheSalesComeBackInTheNewLanguage) {
    launch();
    StaticData& data = StaticData::instance();
    const std::size_t count = data.promoData()->promotions().size();

    make<LocaleController>(&data, Callback<>(&data, &StaticData::invalidate))->query("fr");
    ASSERT_TRUE(game().advanceUntil([&] { return !data.promoData()->promotions().empty(); }));
    EXPECT_EQ(data.promoData()->promotions().size(), count);
    EXPECT_THAT(data.promoData()->byId(0)->displayData->description, testing::HasSubstr("30 janv. 2016"));
}

}
}
