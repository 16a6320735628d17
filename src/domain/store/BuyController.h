#pragma once

#include "domain/store/BuyableProduct.h"
#include "domain/store/IInAppPurchase.h"
#include "domain/store/OwedSales.h"

#include <deque>

namespace quarrow::inline lumo {
class OneShotTimer;
}

namespace quarrow::inline domain {

class CreditedOrders;
class PpModel;

/// The purchase queue over one store backend: it fetches the products' details, buys one product at a time, hands each
/// of the store's answers to the product that it is about, and restores what the store still holds.
///
/// It also sends TriggerPpShopEvent::EVENT_PP_SHOP.
class BuyController : public EventDispatcher {
public:
    static constexpr EventType<> PRODUCTS_INFO_RECEIVED{"products_info_received"};
    static constexpr EventType<> PRODUCTS_INFO_ERROR{"products_info_error"};

    struct Statics {
        /// The injection context's, through which the rest of the game is told.
        Weak<EventDispatcher> dispatcher;
        /// A developer switch: while it is off, delivered purchases are neither credited nor confirmed.
        bool ProcessPayments = true;
    };
    static Statics& statics();

    /// Installs the one controller. A second call throws, and so does instance() before the first.
    static void init(const Ref<BuyController>& controller);
    static BuyController& instance();
    static bool ready();

    /// Sends a bubbling event on the context's dispatcher, once there is one.
    template <class Payload>
    static void announce(const EventType<Payload>& type, const std::type_identity_t<Payload>& payload) {
        if (const auto& dispatcher = statics().dispatcher) {
            dispatcher->bubble(type, payload);
        }
    }

    explicit BuyController(const Ref<IInAppPurchase>& backend) : _backend(backend) {}

    void initWithKey(const std::string& key) { _backend->init(key); }
    /// Throws the second time.
    void initPpBalance(const Ref<PpModel>& balance);
    const Ref<PpModel>& currentPpBalance() const { return _ppBalance; }
    void setCurrentPpBalance(const Ref<PpModel>& balance) { _ppBalance = balance; }

    /// Where the orders credited are saved, with their goods.
    void keepCreditedOrdersIn(const Ref<CreditedOrders>& orders) { _creditedOrders = orders; }
    /// Where the terms of the sales that the store has been asked for are saved until their orders arrive.
    void keepOwedSalesIn(const Ref<OwedSales>& sales) { _owedSales = sales; }
    /// The terms of the sale with that tag, which the credit of its order hands out in the place of the catalogue's
    /// rewards; none for an order sold without them.
    std::optional<SaleTerms> takeSaleTerms(const std::string& productId, const std::string& tag);
    /// The gems that the purchases in the queue would add to the balance: the one being bought and those behind it.
    /// A sale that the queue gave up waiting for does not count: should its order come, what the balance cannot hold
    /// is kept for it.
    int gemsOnTheWay() const;

    void registerProduct(const Ref<BuyableProduct>& product);
    /// Fetches the details, unless a request is pending. The first calls of a run are put off for a while.
    void getInfos(const ProductList& products);
    /// Ends the pending request for details as failed.
    void triggerTimeout() { _backend->triggerTimeout(); }

    /// The product's events tell the outcome. The terms of a store sale are written before the store is asked, and a
    /// sale whose terms could not be written is not asked for (BUY_UNSAVED). A good that the store does not sell is
    /// settled before this returns, without waiting for the queue.
    void buy(const Ref<BuyableProduct>& product, std::optional<SaleTerms> terms = std::nullopt);
    /// False for a good paid without the store, such as with gems.
    virtual bool soldByTheStore(const BuyableProduct& /*product*/) const { return true; }
    virtual void confirmBuy(const BuyableProduct& product);

    /// Asks for the purchases that the store still holds, once the first screen is up.
    void getPurchases(const ProductList& products);
    void restorePurchasesFromStore(bool askedByPlayer);
    void fetchStalledProducts() { _backend->fetchOwnedProducts(); }
    void forceGetPurchase(const std::string& productId) { _backend->getPurchases({productId}, {}); }

protected:
    void construct() override;

    IInAppPurchase& backend() const { return *_backend; }
    /// Pays for a good that the store does not sell; the product's events tell the outcome.
    virtual void settleWithoutTheStore(BuyableProduct& product) { product.buyFailed(); }

private:
    /// Puts a call off by half a second, a limited number of times in a run. A later call replaces one that waits.
    class Deferral {
    public:
        explicit Deferral(int times) : _timesLeft(times) {}

        /// True when the call has been put off, false when the caller is to go ahead.
        bool defer(bool wanted, const Callback<>& call);

    private:
        int _timesLeft;
        Ref<OneShotTimer> _timer;
    };

    static constexpr int INFO_DEFERRALS = 11;
    static constexpr int PURCHASE_DEFERRALS = 10;
    /// How long the head of the queue waits for the store's answer while the game is in front.
    static constexpr double ANSWER_WAIT_MS = 15'000;

    /// A purchase in the queue, with what its sale is to deliver.
    struct Sale {
        Ref<BuyableProduct> product;
        /// Until they are written.
        std::optional<SaleTerms> terms;
        /// With which the store is asked; empty for a sale without terms.
        std::string tag;
        /// That the terms give, for the gem cap.
        int gems = 0;
        /// Tells the sales of a run apart, tagged or not.
        std::uint64_t serial = 0;
    };

    /// Writes the terms of the head of the queue, and then asks the store for it.
    void start();
    void ask(std::uint64_t serial);
    /// Ends the head of the queue, whose terms could not be written, without asking the store.
    void notAsked(std::uint64_t serial);
    /// Takes the current product off the queue and starts the one behind it.
    void next();
    void giveUpWaiting();

    void onProductInfo(const StoreEvent::Text& text);
    void onProductInfoError();
    void onPurchaseSuccessful(const StoreEvent::Text& text);
    void onPurchaseRefused(const StoreEvent::Text& text);
    void onPurchaseError();
    void onPurchaseInitiated();
    void onRestoreInfo(const StoreEvent::Text& text);

    Ref<BuyableProduct> currentProduct() const { return _queue.empty() ? nullptr : _queue.front().product; }
    /// Whether the sale is the head of the queue.
    bool isCurrent(const Sale& sale) const { return !_queue.empty() && _queue.front().serial == sale.serial; }
    /// The open sale that an answer is about: the one of its tag; for an answer without a tag, the oldest of its
    /// product, else, when it names none, the oldest. A tag names one sale, so an answer whose tag is of no open sale,
    /// such as one sold in an earlier run, is about none. The sale is no longer open, and the word that the store has
    /// not answered it goes.
    std::optional<Sale> takeOpenSale(const std::optional<std::string>& productId, const std::string& tag);
    static SaleAnswer answerOf(const Sale& sale, bool current) {
        return {.sale = sale.serial, .tag = sale.tag, .current = current};
    }
    /// Writes that the terms of the sale with that tag are of no order.
    void forgetTerms(const std::string& productId, const std::string& tag);
    void restoreOnceDetailed(const std::vector<StorePurchase>& purchases);
    void deliver(const StorePurchase& purchase, const EventType<Ref<BuyableProduct>>& announcement);
    /// Tells the store of a credited purchase once what holds the credit is written and durable.
    void confirm(const StorePurchase& credited);
    void tellStore(const StorePurchase& credited);

    Ref<IInAppPurchase> _backend;
    Ref<PpModel> _ppBalance;
    Ref<CreditedOrders> _creditedOrders;
    Ref<OwedSales> _owedSales;
    /// The head is being bought.
    std::deque<Sale> _queue;
    /// The sales that the store has been asked for and has not answered, the oldest first: the head's, and those that
    /// the queue gave up waiting for.
    std::vector<Sale> _open;
    std::uint64_t _lastSerial = 0;
    ProductList _products;
    /// While a request is pending, the products whose details are still missing.
    std::optional<ProductList> _awaitingInfo;
    /// Restored purchases that wait for the details, each once.
    std::vector<StorePurchase> _awaitingRestore;
    /// Credited purchases whose confirmation waits for the credit to be durable: the store may still send them.
    std::vector<StorePurchase> _confirming;
    /// Runs while the head of the queue waits for the store.
    Ref<OneShotTimer> _answerWait;
    Deferral _infoDeferral{INFO_DEFERRALS};
    Deferral _purchasesDeferral{PURCHASE_DEFERRALS};
};

}
