/*
 * Exercises the store that stands in for a real one: purchases, product details, restoring, and
 * the ledger that carries them from run to run. A request is answered only after a delay, so a
 * test makes its requests first and then calls answers() to let the time pass and collect what
 * came. A sale stays listed until the game confirms it with its receipt. Policies decide whether
 * purchases are approved, refused, held or left without an answer.
 */
#include "platform/device/SandboxStore.h"

#include "platform/core/Json.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/Storage.h"
#include "support/RuntimeTest.h"

#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using Policy = SandboxStore::Policy;

class SandboxStoreTest : public RuntimeTest {
protected:
    using Answers = std::vector<std::pair<std::string, std::string>>;

    // Looked up at each call, so that no reference is carried across restart().
    static StoreService& store() { return StoreService::instance(); }

    // Returns each answer as the name of its event and its text, in order of arrival.
    Answers answers() {
        Answers answers;
        for (const auto& type :
             {StoreEvent::PRODUCT_INFO_RECEIVED, StoreEvent::PURCHASE_SUCCESSFUL, StoreEvent::PURCHASE_ERROR,
              StoreEvent::RESTORE_INFO_RECEIVED, StoreEvent::TRANSACTION_RESTORED}) {
            store().on(type, owner(),
                       [&, type](const StoreEvent::Text& text) { answers.emplace_back(type.name(), text.value()); });
        }
        // One millisecond more than the store's delay, so that requests already made are due.
        time().idle(SandboxStore::ANSWER_MS + 1);
        // The listeners write into a local list by reference, so they must be gone before this
        // method returns.
        store().offAll(owner());
        return answers;
    }

    // Gives the first answer whether the sale was made or refused, and at() throws if none came.
    Json buy(const std::string& id) {
        store().makePurchase(id, "");
        return Json::parse(answers().at(0).second);
    }

    // The receipt goes back as text, so this needs a purchase that succeeded: a refusal has no
    // receipt and at() throws.
    static void confirm(const Json& purchase) {
        store().removePurchaseFromQueue(purchase.at("productId"), purchase.at("receipt").dump());
    }
};

TEST_F(SandboxStoreTest, DescribesTheProductsThatItKnows) {
    store().getProductsInfo({"pp_500", "no_ads_1", "pp_7"});
    const Json details = Json::parse(answers().at(0).second).at("details");
    // The unknown "pp_7" is left out of the details and does not spoil the answer for the others.
    EXPECT_EQ(details.size(), 2U);
    EXPECT_EQ(details.at("pp_500").at("value"), 42.99);
    EXPECT_EQ(details.at("no_ads_1").at("price"), "$4.00");
}

TEST_F(SandboxStoreTest, ListsEachPurchaseAcrossRunsUntilItIsConfirmed) {
    useDataFolder();
    const Json first = buy("pp_10");
    const Json second = buy("pp_10");
    // Both purchases are of one product, so the receipt alone tells which of them is confirmed.
    confirm(second);
    restart();
    store().fetchOwnedProducts();
    // The first purchase comes back after the restart exactly as it was sold.
    EXPECT_THAT(answers(), ElementsAre(Pair("RESTORE_INFO_RECEIVED", R"({"purchases":[)" + first.dump() + "]}")));
    // The order after a restart must not repeat the one still waiting.
    EXPECT_NE(buy("pp_10"), first);

    confirm(first);
    restart();
    // Two of the three orders are confirmed, so the product remains once, for the last.
    EXPECT_THAT(SandboxStore::instance().unconfirmedProducts(), ElementsAre("pp_10"));
}

// A sale that the ledger cannot keep, as in a run that saves nothing, would be lost to the next run: it is not made.
TEST_F(SandboxStoreTest, ASaleThatTheLedgerCannotKeepIsNotMade) {
    const auto disk = std::make_shared<MemoryStoreBackend>();
    // Replaces the storage with one in memory that can be made to refuse saves.
    Runtime::emplace<Storage>(disk);
    disk->setFull(true);
    store().makePurchase("pp_10", "1-a");
    const auto refusal = answers();
    ASSERT_THAT(refusal, ElementsAre(Pair("PURCHASE_ERROR", _)));
    EXPECT_EQ(Json::parse(refusal[0].second),
              Json({{"productId", "pp_10"}, {"tag", "1-a"}, {"reason", "the sale cannot be recorded"}}));
    EXPECT_THAT(SandboxStore::instance().soldProducts(), IsEmpty());
    EXPECT_THAT(SandboxStore::instance().unconfirmedProducts(), IsEmpty());
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("A save failed")));
    disk->setFull(false);
    // The refused sale used up no order number, so the first that succeeds is number 1.
    EXPECT_EQ(buy("pp_10").at("receipt").at("orderId"), "sandbox-1");
}

TEST_F(SandboxStoreTest, RestoresOnlyWhatIsOwnedForEverAndKeepsWhatEachOrderSold) {
    useDataFolder();
    for (const char* id : {"pp_50", "no_ad_1", "no_ad_1"}) {
        confirm(buy(id));
    }
    restart();
    // The record of sales keeps one entry for each order, in order, even for a product bought
    // twice.
    EXPECT_THAT(SandboxStore::instance().soldProducts(), ElementsAre("pp_50", "no_ad_1", "no_ad_1"));
    store().fetchOwnedProducts();
    store().restoreWithStalledCheck();
    // "no_ad_1" is restored once although it was sold twice, and "pp_50" not at all. The list of
    // purchases is empty because each one was confirmed.
    EXPECT_THAT(answers(), ElementsAre(Pair("TRANSACTION_RESTORED", "no_ad_1"),
                                       Pair("RESTORE_INFO_RECEIVED", R"({"purchases":[]})")));
}

// The count of orders may be anything that a save holds; each sale still takes a number of its own after it.
TEST_F(SandboxStoreTest, NumbersEachOrderAfterTheCountThatWasSaved) {
    // The first two counts lie at the edges of 32 bits, where a narrower number would overflow or
    // start again. A negative count or a text is taken as no orders so far.
    for (const auto& [saved, next] : std::vector<std::pair<Json, std::string>>{
             {2'147'483'647, "sandbox-2147483648"},
             {4'294'967'296, "sandbox-4294967297"},
             {-3, "sandbox-1"},
             {"many", "sandbox-1"},
         }) {
        // Each round writes the count anew, so what the sale before it saved does not matter.
        LocalStore::open("sandboxStore")->set("orders", saved);
        EXPECT_EQ(buy("pp_10").at("receipt").at("orderId"), next) << saved;
    }
}

// Each answer names the purchase that it is about, so that one that comes late reaches its own sale.
TEST_F(SandboxStoreTest, HoldsPurchasesUntilToldAndAnswersEachWithItsTag) {
    useDataFolder();
    SandboxStore::instance().setPolicy(Policy::Hold);
    store().makePurchase("pp_10", "1-a");
    store().makePurchase("pp_50", "2-b");
    store().makePurchase("pp_100", "3-c");
    EXPECT_THAT(answers(), IsEmpty());

    // The first argument says whether the sale is made, the second asks for the newest instead of
    // the oldest. The tags thus come as 3-c, 1-a and 2-b.
    ASSERT_TRUE(SandboxStore::instance().answerHeld(false, true));
    EXPECT_EQ(Json::parse(answers().at(0).second).at("tag"), "3-c") << "the newest is answered first";
    ASSERT_TRUE(SandboxStore::instance().answerHeld(false));
    const auto refusal = answers();
    ASSERT_THAT(refusal, ElementsAre(Pair("PURCHASE_ERROR", _)));
    EXPECT_EQ(Json::parse(refusal[0].second).at("tag"), "1-a");
    EXPECT_EQ(Json::parse(refusal[0].second).at("productId"), "pp_10");

    ASSERT_TRUE(SandboxStore::instance().answerHeld(true));
    const Json sold = Json::parse(answers().at(0).second);
    EXPECT_EQ(sold.at("tag"), "2-b");
    // With nothing left to answer, the call says so by returning false.
    EXPECT_FALSE(SandboxStore::instance().answerHeld(true));
    confirm(sold);
    EXPECT_THAT(SandboxStore::instance().unconfirmedProducts(), IsEmpty()) << "a tagged order is confirmed too";
}

TEST_F(SandboxStoreTest, AnswersAsItsPolicySays) {
    // Sends a purchase and a question about the product under the same policy, so the answers show
    // whether the policy affects the sale alone or the whole store.
    const auto ask = [&](Policy policy, const char* id) {
        SandboxStore::instance().setPolicy(policy);
        store().makePurchase(id, "");
        store().getProductsInfo({id});
        return answers();
    };
    const auto details = Pair("PRODUCT_INFO_RECEIVED", _);
    EXPECT_THAT(ask(Policy::Cancel, "pp_10"), ElementsAre(Pair("PURCHASE_ERROR", _), details));
    // Even a store that approves refuses a product it does not know.
    EXPECT_THAT(ask(Policy::Approve, "pp_7"), ElementsAre(Pair("PURCHASE_ERROR", _), details));
    // Ignoring drops only the purchase, while an unreachable store, below, also leaves the
    // question unanswered.
    EXPECT_THAT(ask(Policy::Ignore, "pp_10"), ElementsAre(details));
    EXPECT_THAT(ask(Policy::Unreachable, "pp_10"), IsEmpty());
    EXPECT_THAT(SandboxStore::instance().unconfirmedProducts(), IsEmpty());
}

}
}
