#pragma once

#include "domain/store/BuyMediatorItem.h"
#include "domain/store/IBuyableModule.h"
#include "domain/store/IInAppPurchase.h"
#include "domain/store/ShopFront.h"
#include "platform/inject/Context.h"
#include "platform/storage/StoreBackend.h"
#include "support/FrameworkTest.h"

namespace quarrow::inline domain {
class PpModel;
}

namespace quarrow::inline tests {

/// A device store that answers only when the test does, and keeps what has been paid until it is confirmed.
class ScriptedStore final : public StoreService {
public:
    /// What a real store remembers across runs of the game.
    struct Ledger {
        std::vector<StorePurchase> unconfirmed;
        int orders = 0;
    };

    explicit ScriptedStore(Ledger& ledger) : _ledger(ledger) {}

    /// Takes the money, and tells nobody yet. The order carries the tag of the purchase that it answers, if any.
    StorePurchase charge(const std::string& productId, const std::string& tag = "");
    void report(const StorePurchase& purchase);
    /// A refusal that names no purchase.
    void reportError() { dispatch(StoreEvent::PURCHASE_ERROR, std::nullopt); }
    /// A refusal of the purchase asked for with that tag.
    void refuse(const std::string& productId, const std::string& tag);
    void reportUnconfirmed();
    /// Answers the request for details, if there is one, with the reference prices in dollars.
    void reportDetails();

    void init(const std::string&, bool) override {}
    void getProductsInfo(const std::vector<std::string>& productIds) override { detailsAsked = productIds; }
    void makePurchase(const std::string& productId, const std::string& tag) override;
    void removePurchaseFromQueue(const std::string& productId, const std::string& receipt) override;
    void restoreTransactions() override { ++restoresAsked; }
    void restoreWithStalledCheck() override { ++restoresAsked; }
    void fetchOwnedProducts() override {}

    std::vector<std::string> detailsAsked;
    std::vector<std::string> purchasesAsked;
    /// The tags of those purchases.
    std::vector<std::string> tagsAsked;
    /// Called as each purchase is asked for.
    std::function<void(const std::string& productId)> onAsk;
    int restoresAsked = 0;
    /// Called as each purchase is confirmed, before the ledger forgets it.
    std::function<void(const StorePurchase&)> onConfirm;

private:
    Ledger& _ledger;
};

/// Writes down what the shop is asked to show, such as "success pp_10", "failed pp_50" or "unanswered pp_10".
class RecordingShop final : public ShopFront {
public:
    void showThrobber(double) override { throbbing = true; }
    void hideAllThrobbers() override { throbbing = false; }
    void showPurchaseSuccess(const Ref<MobileBuyableItemInfo>& good, bool /*whileAnotherWaits*/) override {
        note("success ", *good);
    }
    void showPurchaseFailed(const Ref<MobileBuyableItemInfo>& good, NoSale why, std::uint64_t sale) override {
        note(why == NoSale::Unanswered        ? "unanswered "
             : why == NoSale::BeyondTheGemCap ? "beyond the cap "
             : why == NoSale::Unsaved         ? "unsaved "
                                              : "failed ",
             *good);
        if (why == NoSale::Unanswered) {
            awaited.push_back(sale);
        }
    }
    void saleAnswered(std::uint64_t sale) override {
        if (std::erase(awaited, sale) > 0) {
            shown.push_back("answered " + std::to_string(sale));
        }
    }
    int screenContext() const override { return screen; }
    bool isStartGemsAvailable() const override { return true; }

    std::vector<std::string> shown;
    /// The sales whose word that the store has not answered them is up.
    std::vector<std::uint64_t> awaited;
    bool throbbing = false;
    int screen = BuyMediatorItem::MAP_CONTEXT;

private:
    void note(const std::string& what, const MobileBuyableItemInfo& good) {
        shown.push_back(what + good.buyableProduct()->productId());
    }
};

/// The store as start-up leaves it, over a ScriptedStore and a RecordingShop, with the small game data and no gems.
class StoreTest : public FrameworkTest {
protected:
    /// Long enough for a request for details to have reached the store.
    static constexpr double DEFERRALS_MS = 6000;

    StoreTest();

    /// Ends the run as the game ends, and starts another on the same data, `secondsLater` by the wall clock.
    void relaunch(std::int64_t secondsLater = 0);
    /// Waits for the credits to be durable, and lets the confirmations that wait for that reach the store.
    static void settle();
    /// Ends the run as a kill would, and starts another: only what was written is kept, and nothing that waited
    /// runs. The next run keeps its stores on `disk` when one is given.
    void kill(const std::shared_ptr<StoreBackend>& disk = nullptr);

    static IBuyableModule& catalogue();
    static Ref<MobileBuyableItemInfo> good(std::string_view productId);
    ScriptedStore& store() const { return *_store; }
    RecordingShop& shop() const { return *_shop; }
    PpModel& gems() const { return *_gems; }
    EventDispatcher& dispatcher() const { return *_context->dispatcher(); }

    /// Sends "buy_event". Its outcome is added to `outcomes`, as "bought ID" or "failed ID".
    void buy(const std::string& productId);
    void fetchDetails();

    ScriptedStore::Ledger ledger;
    std::vector<std::string> outcomes;
    /// Whether the models wait for the batches of the one serializer, as on the phone, instead of being written the
    /// moment they are saved, as the tablet's gems are. Takes effect at the next launch.
    bool batched = false;

private:
    void launch();

    Weak<Context> _context;
    Weak<ScriptedStore> _store;
    Weak<RecordingShop> _shop;
    Weak<PpModel> _gems;
};

}
