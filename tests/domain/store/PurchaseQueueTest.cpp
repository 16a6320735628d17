#include "domain/gamedata/StaticData.h"
#include "domain/persistence/CacheSerizalizer.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/PpModel.h"
#include "domain/store/BuyController.h"
#include "domain/store/BuyMediator.h"
#include "domain/store/CreditedOrders.h"
#include "domain/store/ProductRestoreCheckHelper.h"
#include "lumo/context/events/StoreEvents.h"
#include "platform/core/LaunchOptions.h"
#include "platform/device/Lifecycle.h"
#include "platform/storage/Storage.h"
#include "support/HeldDisk.h"
#include "support/StoreTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <functional>

#include <random>

namespace quarrow {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PurchaseQueueTest : public StoreTest {
protected:
    /// Plays a round twice: with the models written the moment they save, as the tablet's gems are, and in the batches
    /// of the one serializer, as on the phone. Each round has a disk of its own, which a kill has just put the stores
    /// on, and the store's details; the ledger is emptied after it.
    void inEachWayOfSaving(const std::function<void(const std::shared_ptr<HeldDisk>&)>& round) {
        for (const bool inBatches : {false, true}) {
            SCOPED_TRACE(inBatches ? "in batches" : "at once");
            batched = inBatches;
            const auto disk = std::make_shared<HeldDisk>();
            kill(disk);
            fetchDetails();
            round(disk);
            ledger = {};
        }
    }

    /// Kills the game and starts it again on the same disk, where the store hands over what it still owes.
    void relaunchAndDeliver(const std::shared_ptr<HeldDisk>& disk) {
        kill(disk);
        fetchDetails();
        store().reportUnconfirmed();
    }
};

TEST_F(PurchaseQueueTest, ServesStorePurchasesOneAtATimeAndGemSpendsAtOnce) {
    gems().updatePpTo(4);
    buy("pp_10");
    buy("pp_50");
    buy("7_15");
    EXPECT_THAT(store().purchasesAsked, ElementsAre("pp_10"));
    EXPECT_THAT(outcomes, ElementsAre("bought 7_15")) << "the spend waits for the store";
    EXPECT_EQ(gems().pp(), 0);
    EXPECT_TRUE(shop().throbbing);

    store().report(store().charge("pp_10"));
    EXPECT_EQ(gems().pp(), 10);
    store().reportError();

    EXPECT_THAT(outcomes, ElementsAre("bought 7_15", "bought pp_10", "failed pp_50"));
    EXPECT_THAT(shop().shown, ElementsAre("success 7_15", "success pp_10", "failed pp_50"));
    EXPECT_EQ(TamselDataStore::instance().ipadPpBought(), 10);
    settle();
    EXPECT_THAT(ledger.unconfirmed, IsEmpty());
    EXPECT_FALSE(shop().throbbing);
}

// A store that never answers: the queue gives way after a while, with a word, and the gems are spent meanwhile; the
// order that the store sends at last is still credited, once.
TEST_F(PurchaseQueueTest, AnUnansweredPurchaseGivesWayAndIsCreditedOnceWhenItsAnswerComesLate) {
    fetchDetails();
    gems().updatePpTo(4);
    buy("pp_10");
    buy("pp_50");
    buy("7_15");
    EXPECT_THAT(outcomes, ElementsAre("bought 7_15"));
    advance(14'000);
    EXPECT_THAT(store().purchasesAsked, ElementsAre("pp_10"));
    advance(1'500);
    EXPECT_THAT(outcomes, ElementsAre("bought 7_15", "failed pp_10"));
    EXPECT_THAT(shop().shown, ElementsAre("success 7_15", "unanswered pp_10"));
    EXPECT_THAT(store().purchasesAsked, ElementsAre("pp_10", "pp_50")) << "the queue moves on";

    const StorePurchase late = store().charge("pp_10");
    store().report(late);
    EXPECT_EQ(gems().pp(), 10);
    EXPECT_THAT(shop().shown, ElementsAre("success 7_15", "unanswered pp_10", "answered 1", "success pp_10"))
        << "the word that the store has not answered stays over the success";
    store().report(late);
    store().reportUnconfirmed();
    EXPECT_EQ(gems().pp(), 10) << "credited twice";
    store().report(store().charge("pp_50"));
    EXPECT_EQ(gems().pp(), 60);
    EXPECT_THAT(outcomes, ElementsAre("bought 7_15", "failed pp_10", "bought pp_50"));
    settle();
    EXPECT_THAT(ledger.unconfirmed, IsEmpty());
}

TEST_F(PurchaseQueueTest, TooFewGemsOpenTheBankAndLeaveTheGoodOnOffer) {
    std::vector<SmartMorePpAdapter> banks;
    dispatcher().on(GameEvent::DISPLAY_PP_SHOP, owner(),
                    [&](const SmartMorePpAdapter& bank) { banks.push_back(bank); });
    shop().screen = BuyMediatorItem::LOSE_CONTEXT;
    gems().updatePpTo(5);

    buy("26_58");
    ASSERT_EQ(banks.size(), 1);
    EXPECT_EQ(banks[0].requiredPp, 6);
    EXPECT_TRUE(banks[0].isGridMode);
    EXPECT_EQ(gems().pp(), 5);
    EXPECT_EQ(BuyMediator::itemOffer().item, good("26_58"));

    gems().updatePpTo(6);
    buy("26_58");
    EXPECT_THAT(outcomes, ElementsAre("failed 26_58", "bought 26_58"));
    EXPECT_THAT(shop().shown, IsEmpty());
    EXPECT_FALSE(BuyMediator::itemOffer().item);
    relaunch();
    EXPECT_EQ(gems().pp(), 0);
}

TEST_F(PurchaseQueueTest, AStalledPurchaseIsNotTakenForTheOneBeingMade) {
    buy("pp_1000");
    store().report(store().charge("pp_10"));
    store().report({"sold_elsewhere", "1"});
    EXPECT_EQ(gems().pp(), 10);
    EXPECT_THAT(shop().shown, ElementsAre("success pp_10"));
    EXPECT_EQ(good("pp_10")->buyableProduct()->context.during_grid, BuyMediatorItem::RESTORE_CONTEXT);
    settle();
    EXPECT_THAT(ledger.unconfirmed, IsEmpty());

    store().reportError();
    EXPECT_THAT(outcomes, ElementsAre("failed pp_1000"));
}

TEST_F(PurchaseQueueTest, AnUnreadableSuccessFailsThePurchase) {
    for (const StoreEvent::Text& text : {StoreEvent::Text(), {""}, {"{oops"}, {R"({"receipt": 1})"}}) {
        outcomes.clear();
        buy("pp_10");
        store().dispatch(StoreEvent::PURCHASE_SUCCESSFUL, text);
        EXPECT_THAT(outcomes, ElementsAre("failed pp_10")) << text.value_or("no data");
    }
    EXPECT_EQ(gems().pp(), 0);
}

TEST_F(PurchaseQueueTest, ABackgroundRestoreKeepsTheCurrentPurchase) {
    buy("pp_10");
    BuyController::instance().restorePurchasesFromStore(false);
    store().reportUnconfirmed();
    store().reportError();
    buy("pp_50");
    EXPECT_THAT(outcomes, ElementsAre("failed pp_10"));
    EXPECT_THAT(store().purchasesAsked, ElementsAre("pp_10", "pp_50"));
}

TEST_F(PurchaseQueueTest, RestoresThatWaitForTheDetailsAreMerged) {
    store().charge("pp_10");
    store().reportUnconfirmed();
    store().charge("pp_10");
    const StorePurchase reportedMeanwhile = store().charge("pp_50");
    store().reportUnconfirmed();
    store().report(reportedMeanwhile);
    EXPECT_EQ(gems().pp(), 50);

    advance(5400);
    EXPECT_THAT(store().detailsAsked, testing::SizeIs(13));
    store().reportDetails();
    EXPECT_EQ(gems().pp(), 70);
    EXPECT_EQ(TamselDataStore::instance().ipadPpBought(), 70);
}

TEST_F(PurchaseQueueTest, ARestoreAnswersAPurchaseWhoseSuccessWasLost) {
    fetchDetails();
    buy("pp_10");
    buy("pp_50");
    store().charge("pp_10");
    store().reportUnconfirmed();
    EXPECT_THAT(outcomes, ElementsAre("bought pp_10"));
    EXPECT_THAT(store().purchasesAsked, ElementsAre("pp_10", "pp_50")) << "the queue moves on";
    EXPECT_EQ(TamselDataStore::instance().ipadPpBought(), 10);
}

TEST_F(PurchaseQueueTest, TheStoreIsToldOfACreditOnlyOnceItIsDurableAndMaySendItAgainMeanwhile) {
    fetchDetails();
    const auto disk = std::make_shared<HeldDisk>();
    Runtime::emplace<Storage>(disk);
    buy("pp_10");
    store().report(store().charge("pp_10"));
    EXPECT_EQ(gems().pp(), 10);
    advance(1000);
    EXPECT_EQ(ledger.unconfirmed.size(), 1) << "confirmed before the credit is durable";

    store().reportUnconfirmed();
    EXPECT_EQ(gems().pp(), 10) << "credited twice";
    disk->sync();
    advance(100);
    EXPECT_THAT(ledger.unconfirmed, IsEmpty());
    EXPECT_EQ(Json::parse(disk->read({"current", "/"}).value_or("{}"))["user"]["pp"], 10);
}

/// The game's save as the disk holds it.
Json saved(StoreBackend& disk) {
    return Json::parse(disk.read({"current", "/"}).value_or("{}"));
}

TEST_F(PurchaseQueueTest, TheStoreIsToldOfAPurchaseOnlyOnceItsGoodsAreWrittenWhereverTheyWait) {
    LaunchOptions::current().device = DeviceKind::Ipad;
    for (const bool inBatches : {false, true}) {
        SCOPED_TRACE(inBatches ? "in batches" : "at once");
        batched = inBatches;
        relaunch();
        fetchDetails();
        const auto disk = std::make_shared<HeldDisk>();
        Runtime::emplace<Storage>(disk);
        std::map<std::string, Json> savedAtConfirmation;
        store().onConfirm = [&](const StorePurchase& purchase) {
            savedAtConfirmation[purchase.productId] = saved(*disk);
        };

        buy("pp_10");
        store().report(store().charge("pp_10"));
        buy("no_ad_1");
        store().report(store().charge("no_ad_1"));
        disk->sync();
        advance(100);
        EXPECT_THAT(ledger.unconfirmed, IsEmpty());
        EXPECT_EQ(savedAtConfirmation["pp_10"]["user"]["pp"], 10);
        EXPECT_EQ(savedAtConfirmation["no_ad_1"]["cache"]["l"]["m.vgnoads"], 1);
        EXPECT_EQ(savedAtConfirmation["no_ad_1"]["credited_orders"].size(), 2);
        settle();
    }
}

TEST_F(PurchaseQueueTest, APurchaseCreditedButNotConfirmedAtAKillIsConfirmedAndNotCreditedAgain) {
    inEachWayOfSaving([this](const std::shared_ptr<HeldDisk>& disk) {
        buy("pp_10");
        store().report(store().charge("pp_10"));
        ASSERT_EQ(gems().pp(), 10);
        ASSERT_EQ(ledger.unconfirmed.size(), 1);

        kill(disk);
        EXPECT_EQ(gems().pp(), 10) << "the credit was written";
        fetchDetails();
        store().reportUnconfirmed();
        disk->sync();
        advance(100);
        EXPECT_THAT(ledger.unconfirmed, IsEmpty());
        EXPECT_EQ(gems().pp(), 10) << "credited twice";
        EXPECT_EQ(saved(*disk)["user"]["pp"], 10);
    });
}

/// A sale of the starter pack as its offer makes it: the pack's own gems, more for a good that waited for them, and
/// the once-chance offer's period, which the catalogue's row knows nothing of.
Ref<BuyMediatorItem> starterPackSale() {
    const auto pack = StaticData::instance().buyableModule()->getBuyableInfoByProductId("pp_starter_1");
    pack->setRewards({{MobileReward::TYPE_PP, 60}});
    const auto request = make<BuyMediatorItem>(pack);
    request->alsoOwed = {{MobileReward::TYPE_PP, 5}};
    request->answersPeriod = 7;
    return request;
}

TEST_F(PurchaseQueueTest, AnOrderThatArrivesAtALaterLaunchDeliversTheTermsOfItsSaleInTheWriteOfItsCredit) {
    inEachWayOfSaving([this](const std::shared_ptr<HeldDisk>& disk) {
        dispatcher().bubble(GameEvent::BUY_EVENT, starterPackSale());
        ASSERT_THAT(store().purchasesAsked, ElementsAre("pp_starter_1"));
        store().charge("pp_starter_1", store().tagsAsked.at(0));

        relaunchAndDeliver(disk);
        EXPECT_EQ(gems().pp(), 65);
        EXPECT_EQ(saved(*disk)["user"]["pp"], 65);
        EXPECT_EQ(saved(*disk)["cache"]["l"]["m.poi"], 7) << "the period is answered in the write of the credit";
        kill(disk);
        EXPECT_EQ(TamselDataStore::instance().periodicOfferId(), 7);
        fetchDetails();
        store().reportUnconfirmed();
        disk->sync();
        advance(100);
        EXPECT_EQ(gems().pp(), 65) << "credited twice";
        EXPECT_THAT(ledger.unconfirmed, IsEmpty());
    });
}

/// The terms that the save keeps for the sales of a product.
std::vector<Json> savedTermsOf(StoreBackend& disk, const std::string& productId) {
    std::vector<Json> terms;
    const Json save = saved(disk);
    for (const Json& sale : json::field(json::field(save, "owed_sales"), "sales")) {
        if (json::field(sale, "product") == productId) {
            terms.push_back(sale);
        }
    }
    return terms;
}

// A refused sale's terms are of no order: the save forgets them, so that a later order of the product, one sold on
// another device with no terms of its own, credits the catalogue's pack rather than the refused sale's.
TEST_F(PurchaseQueueTest, TheTermsOfASaleThatTheStoreRefusesAreForgottenOnDisk) {
    inEachWayOfSaving([this](const std::shared_ptr<HeldDisk>& disk) {
        dispatcher().bubble(GameEvent::BUY_EVENT, starterPackSale());
        ASSERT_THAT(savedTermsOf(*disk, "pp_starter_1"), testing::SizeIs(1));
        store().reportError();
        EXPECT_THAT(savedTermsOf(*disk, "pp_starter_1"), IsEmpty()) << "the refused terms are still on disk";

        kill(disk);
        fetchDetails();
        store().charge("pp_starter_1");
        store().reportUnconfirmed();
        EXPECT_EQ(gems().pp(), 50);
        EXPECT_EQ(TamselDataStore::instance().periodicOfferId(), -1);
        ledger = {};
    });
}

// The store may refuse a sale only once the game that asked for it has been killed: the next run, which never asked
// for it, forgets its terms on disk all the same, by the tag that the refusal carries.
TEST_F(PurchaseQueueTest, TheTermsOfAnEarlierRunsSaleAreForgottenOnDiskWhenTheStoreRefusesIt) {
    inEachWayOfSaving([this](const std::shared_ptr<HeldDisk>& disk) {
        dispatcher().bubble(GameEvent::BUY_EVENT, starterPackSale());
        ASSERT_THAT(store().tagsAsked, testing::SizeIs(1));
        const std::string tag = store().tagsAsked[0];
        kill(disk);
        fetchDetails();
        ASSERT_THAT(savedTermsOf(*disk, "pp_starter_1"), testing::SizeIs(1));
        store().refuse("pp_starter_1", tag);
        EXPECT_THAT(savedTermsOf(*disk, "pp_starter_1"), IsEmpty()) << "the refused terms are still on disk";
    });
}

// A store may answer a purchase after the queue has given up waiting for it, while another is being bought: each
// answer reaches its own sale, whether the refusal names it or is the oldest one open.
TEST_F(PurchaseQueueTest, ALateAnswerReachesItsOwnSaleAndLeavesTheCurrentOneAlone) {
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "a refusal that names its sale" : "a refusal that names none");
        const auto disk = std::make_shared<HeldDisk>();
        kill(disk);
        fetchDetails();
        buy("pp_10");
        advance(15'500);
        ASSERT_THAT(shop().shown, ElementsAre("unanswered pp_10"));
        dispatcher().bubble(GameEvent::BUY_EVENT, starterPackSale());
        ASSERT_THAT(store().purchasesAsked, ElementsAre("pp_10", "pp_starter_1"));

        named ? store().refuse("pp_10", store().tagsAsked[0]) : store().reportError();
        EXPECT_THAT(shop().shown, ElementsAre("unanswered pp_10", "answered 1"))
            << "the current sale is taken for refused";
        EXPECT_TRUE(shop().throbbing);
        store().report(store().charge("pp_starter_1", store().tagsAsked[1]));
        EXPECT_EQ(gems().pp(), 65);
        EXPECT_EQ(TamselDataStore::instance().periodicOfferId(), 7);
        EXPECT_THAT(shop().shown, ElementsAre("unanswered pp_10", "answered 1", "success pp_starter_1"));
        disk->sync();
        settle();
        ledger = {};
    }
}

// Two sales of one product may be open at once, as when the first was given up on: whichever order comes first, each
// credits the terms of its own sale, in this run or at the next launch.
TEST_F(PurchaseQueueTest, TwoOpenSalesOfOneProductEachCreditTheirOwnTerms) {
    inEachWayOfSaving([this](const std::shared_ptr<HeldDisk>& disk) {
        dispatcher().bubble(GameEvent::BUY_EVENT, starterPackSale());
        advance(15'500);
        const auto plainPack = make<BuyMediatorItem>(good("pp_starter_1"));
        good("pp_starter_1")->setRewards({{MobileReward::TYPE_PP, 50}});
        dispatcher().bubble(GameEvent::BUY_EVENT, plainPack);
        ASSERT_THAT(store().tagsAsked, testing::SizeIs(2));
        const std::vector<std::string> tags = store().tagsAsked;

        store().report(store().charge("pp_starter_1", tags[0]));
        EXPECT_EQ(gems().pp(), 65) << "the newest terms went to the other order";
        EXPECT_EQ(TamselDataStore::instance().periodicOfferId(), 7);
        EXPECT_TRUE(shop().throbbing) << "the second sale is taken for delivered";
        store().charge("pp_starter_1", tags[1]);
        relaunchAndDeliver(disk);
        EXPECT_EQ(gems().pp(), 115);
        EXPECT_EQ(TamselDataStore::instance().periodicOfferId(), 7);
    });
}

// The cap counts the balance, the gems kept for it and what is being bought, not a sale given up on, which may never
// come. An order that comes when its gems would pass the cap, late or sold at an earlier launch, keeps what the
// balance cannot hold, which comes in as gems are spent.
TEST_F(PurchaseQueueTest, TheCapCountsWhatIsBeingBoughtAndALateOrderLosesNoGem) {
    inEachWayOfSaving([this](const std::shared_ptr<HeldDisk>& disk) {
        outcomes.clear();
        gems().updatePpTo(9900);
        buy("pp_50");
        buy("pp_50");
        EXPECT_THAT(shop().shown, ElementsAre("beyond the cap pp_50")) << "the two would pass the cap";
        advance(15'500);
        buy("pp_50");
        ASSERT_THAT(store().purchasesAsked, ElementsAre("pp_50", "pp_50")) << "a given-up sale holds the next one up";
        // The sale being bought is answered first, while the given-up sale of the same product is still open.
        store().report(store().charge("pp_50", store().tagsAsked[1]));
        EXPECT_THAT(outcomes, ElementsAre("failed pp_50", "failed pp_50", "bought pp_50"))
            << "the current purchase waits though its order came";
        EXPECT_FALSE(shop().throbbing);
        store().report(store().charge("pp_50", store().tagsAsked[0]));
        EXPECT_EQ(gems().pp(), 9999);
        EXPECT_EQ(gems().heldGems(), 1);

        {
            const CacheSerizalizer::WrittenTogether balanceOnDisk;
            gems().updatePpTo(9990);
            gems().save();
        }
        store().charge("pp_1000");
        relaunchAndDeliver(disk);
        EXPECT_EQ(gems().pp(), 9999);
        EXPECT_EQ(gems().heldGems(), 992);
        EXPECT_EQ(good("pp_1000")->lastDelivery()->creditedGems, 9) << "the popup would say what was credited";
        EXPECT_EQ(TamselDataStore::instance().ipadPpBought(), 1100) << "the gems bought are those paid for";

        kill(disk);
        EXPECT_EQ(gems().heldGems(), 992) << "the held gems were not written with the credit";
        buy("7_15");
        EXPECT_EQ(gems().pp(), 9999);
        EXPECT_EQ(gems().heldGems(), 988);
    });
}

// With the disk full, what a sale owes cannot be written: the store is not asked, and the player sees no word of a
// sale, only the storage popup. A sale queued behind another is asked for only once its terms are on disk.
TEST_F(PurchaseQueueTest, TheStoreIsAskedOnlyOnceTheTermsOfTheSaleAreWritten) {
    inEachWayOfSaving([this](const std::shared_ptr<HeldDisk>& disk) {
        std::vector<std::size_t> termsAtTheAsk;
        store().onAsk = [&](const std::string& productId) {
            termsAtTheAsk.push_back(savedTermsOf(*disk, productId).size());
        };
        disk->setFull(true);
        dispatcher().bubble(GameEvent::BUY_EVENT, starterPackSale());
        EXPECT_THAT(store().purchasesAsked, IsEmpty()) << "sold though what it owes was not written";
        EXPECT_THAT(shop().shown, ElementsAre("unsaved pp_starter_1")) << "the player is told at the tap";
        EXPECT_FALSE(shop().throbbing);
        EXPECT_THAT(takeProblems(), Each(HasSubstr("A save failed")));
        disk->setFull(false);

        buy("pp_10");
        dispatcher().bubble(GameEvent::BUY_EVENT, starterPackSale());
        store().report(store().charge("pp_10", store().tagsAsked.at(0)));
        EXPECT_THAT(store().purchasesAsked, ElementsAre("pp_10", "pp_starter_1"));
        EXPECT_THAT(termsAtTheAsk, ElementsAre(1, 1)) << "asked before its terms were on disk";
        store().onAsk = nullptr;
        store().reportError();
        disk->sync();
        settle();
    });
}

// The confirmation's mark is written with it: an order confirmed before the game ends is not kept as one that the
// store may still deliver.
TEST_F(PurchaseQueueTest, AConfirmedOrderIsMarkedOnDisk) {
    inEachWayOfSaving([this](const std::shared_ptr<HeldDisk>& disk) {
        buy("pp_10");
        store().report(store().charge("pp_10", store().tagsAsked.at(0)));
        disk->sync();
        advance(100);
        ASSERT_THAT(ledger.unconfirmed, IsEmpty());
        kill(disk);
        EXPECT_TRUE(saved(*disk)["credited_orders"].at(0).contains("confirmed")) << saved(*disk)["credited_orders"];
    });
}

// A sale's gems counted as bought are those that it delivered, as a calendar sale raised them, even when its order
// arrives at a later launch, which knows nothing of the sale.
TEST_F(PurchaseQueueTest, TheGemsBoughtAreThoseThatTheSaleDelivered) {
    inEachWayOfSaving([this](const std::shared_ptr<HeldDisk>& disk) {
        good("pp_10")->setRewards({{MobileReward::TYPE_PP, 11}});
        buy("pp_10");
        store().charge("pp_10", store().tagsAsked.at(0));
        relaunchAndDeliver(disk);
        EXPECT_EQ(gems().pp(), 11);
        EXPECT_EQ(TamselDataStore::instance().ipadPpBought(), 11);
    });
}

// A credit that a full disk did not take is not confirmed. Within the run, the next write that succeeds takes it, and
// then the store is told; else the store delivers it again at the next launch, which credits it once.
TEST_F(PurchaseQueueTest, APurchaseWhoseCreditTheDiskDidNotTakeIsConfirmedOnlyOnceItIsWritten) {
    inEachWayOfSaving([this](const std::shared_ptr<HeldDisk>& disk) {
        disk->setFull(true);
        buy("pp_10");
        store().report(store().charge("pp_10"));
        disk->sync();
        advance(2000);
        ASSERT_EQ(gems().pp(), 10);
        EXPECT_EQ(ledger.unconfirmed.size(), 1) << "confirmed, though its credit was never written";

        Lifecycle::instance().close();
        disk->setFull(false);
        kill(disk);
        EXPECT_EQ(gems().pp(), 0);
        fetchDetails();
        store().reportUnconfirmed();
        disk->sync();
        advance(100);
        EXPECT_THAT(ledger.unconfirmed, IsEmpty());
        EXPECT_EQ(gems().pp(), 10);
        EXPECT_EQ(saved(*disk)["user"]["pp"], 10);

        disk->setFull(true);
        buy("pp_10");
        store().report(store().charge("pp_10"));
        disk->sync();
        advance(2000);
        EXPECT_EQ(ledger.unconfirmed.size(), 1);
        disk->setFull(false);
        buy("pp_10");
        store().report(store().charge("pp_10"));
        disk->sync();
        advance(100);
        EXPECT_THAT(ledger.unconfirmed, IsEmpty()) << "a later write took the first credit too";
        EXPECT_EQ(saved(*disk)["user"]["pp"], 30);
        settle();
        EXPECT_THAT(takeProblems(), Each(AnyOf(HasSubstr("A save failed"), HasSubstr("last saves lost"))));
    });
}

// However many orders wait for their confirmation at a kill, each is credited once when the store delivers it again;
// only confirmed ones make way for newer ones.
TEST_F(PurchaseQueueTest, EveryOrderThatWaitsForItsConfirmationIsKept) {
    const auto disk = std::make_shared<HeldDisk>();
    kill(disk);
    fetchDetails();
    constexpr int ORDERS = CreditedOrders::MOST_KEPT + 1;
    for (int order = 0; order < ORDERS; ++order) {
        buy("pp_10");
        store().report(store().charge("pp_10"));
    }
    ASSERT_EQ(gems().pp(), 10 * ORDERS);
    ASSERT_EQ(ledger.unconfirmed.size(), ORDERS);

    kill(disk);
    fetchDetails();
    store().reportUnconfirmed();
    disk->sync();
    advance(2000);
    EXPECT_EQ(gems().pp(), 10 * ORDERS) << "credited twice";
    EXPECT_THAT(ledger.unconfirmed, IsEmpty());
    EXPECT_EQ(saved(*disk)["credited_orders"].size(), CreditedOrders::MOST_KEPT);
}

TEST_F(PurchaseQueueTest, AndroidNeverConfirmsTheRemovalOfTheAds) {
    buy("no_ad_1");
    store().report(store().charge("no_ad_1"));
    EXPECT_TRUE(TamselDataStore::instance().boughtVGNoAds());
    EXPECT_EQ(ledger.unconfirmed.size(), 1);
    relaunch();
    EXPECT_FALSE(good("no_ad_1"));

    LaunchOptions::current().device = DeviceKind::Ipad;
    relaunch();
    fetchDetails();
    store().reportUnconfirmed();
    settle();
    EXPECT_THAT(ledger.unconfirmed, IsEmpty());
}

TEST_F(PurchaseQueueTest, BackgroundRestoresAreFiveMinutesApart) {
    EXPECT_TRUE(ProductRestoreCheckHelper::checkRestoreIsAllowed());
    ProductRestoreCheckHelper::resetRestoreCheck();
    advance(300'500);
    EXPECT_FALSE(ProductRestoreCheckHelper::checkRestoreIsAllowed());
    EXPECT_TRUE(ProductRestoreCheckHelper::checkFetchingIsAllowed());
    advance(1000);
    EXPECT_TRUE(ProductRestoreCheckHelper::checkRestoreIsAllowed());
}

/// Plays random sequences of requests, answers and restarts against a store that may lose or delay any answer.
class AnyOrderTest : public StoreTest, public testing::WithParamInterface<unsigned> {
protected:
    static constexpr int BOOSTER_PRICE = 4;

    void takeRandomStep() {
        switch (_random() % 12) {
        case 0:
        case 1:
        case 2:
            return request(std::array{"pp_10", "pp_50", "7_15"}[_random() % 3]);
        case 3:
        case 4:
            return answer(true);
        case 5:
            return answer(false);
        case 6:
            return paySilently();
        case 7:
            return reportStalled();
        case 8:
            BuyController::instance().restorePurchasesFromStore(false);
            return store().reportUnconfirmed();
        case 9:
            return BuyController::instance().triggerTimeout();
        case 10:
            return fetchDetails();
        default:
            return restartSometimes();
        }
    }

    /// Every request has an outcome, unless the store has been asked something that it has not answered.
    void expectNotBlocked() {
        if (outcomes.size() < _requests) {
            EXPECT_GT(store().purchasesAsked.size(), _answered) << "a request waits for nothing";
        }
    }

    void answer(bool approve) {
        if (const auto productId = takeOpenRequest()) {
            approve ? store().report(pay(*productId)) : store().reportError();
        }
    }

    void answerEverything() {
        while (store().purchasesAsked.size() > _answered) {
            answer(false);
        }
        EXPECT_EQ(outcomes.size(), _requests);
    }

    int gemsSpent() const { return BOOSTER_PRICE * static_cast<int>(std::ranges::count(outcomes, "bought 7_15")); }

    int gemsPaidFor = 0;

private:
    void request(const char* productId) {
        ++_requests;
        buy(productId);
    }

    std::optional<std::string> takeOpenRequest() {
        const auto& asked = store().purchasesAsked;
        return _answered < asked.size() ? std::optional(asked[_answered++]) : std::nullopt;
    }

    StorePurchase pay(const std::string& productId) {
        gemsPaidFor += good(productId)->buyableProduct()->baseItemId();
        return store().charge(productId);
    }

    /// The money is taken, but the game hears of an error.
    void paySilently() {
        if (const auto productId = takeOpenRequest()) {
            pay(*productId);
            store().reportError();
        }
    }

    void reportStalled() {
        if (!ledger.unconfirmed.empty()) {
            store().report(StorePurchase(ledger.unconfirmed.front()));
        }
    }

    /// A purchase that is open when the run ends has been paid.
    void restartSometimes() {
        if (_random() % 3 != 0) {
            return;
        }
        if (const auto productId = takeOpenRequest()) {
            pay(*productId);
        }
        relaunch();
        _requests = outcomes.size();
        _answered = 0;
    }

    std::mt19937 _random{GetParam()};
    std::size_t _requests = 0;
    std::size_t _answered = 0;
};

TEST_P(AnyOrderTest, EachPaidPackIsCreditedOnceAndNoAnswerLeavesTheQueueBlocked) {
    for (int step = 0; step < 150 && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        takeRandomStep();
        expectNotBlocked();
        EXPECT_LE(gems().pp() + gemsSpent(), gemsPaidFor);
    }
    answerEverything();
    fetchDetails();
    store().reportUnconfirmed();

    EXPECT_GT(gemsPaidFor, 0);
    EXPECT_EQ(gems().pp() + gemsSpent(), gemsPaidFor);
    EXPECT_EQ(TamselDataStore::instance().ipadPpBought(), gemsPaidFor);
    settle();
    EXPECT_THAT(ledger.unconfirmed, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, AnyOrderTest, testing::Range(0u, 8u));

}
}
