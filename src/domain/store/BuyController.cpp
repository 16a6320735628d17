#include "domain/store/BuyController.h"

#include "domain/persistence/CacheSerizalizer.h"
#include "domain/store/BuyableProduct.h"
#include "domain/store/CreditedOrders.h"
#include "domain/store/ShopFront.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/time/OneShotTimer.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/storage/Storage.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

constexpr double DEFERRAL_MS = 500;

Json readAnswer(const StoreEvent::Text& text) {
    return json::parse(text.value_or("")).value_or(nullptr);
}

std::vector<StorePurchase> purchasesIn(const Json& restoreList) {
    std::vector<StorePurchase> purchases;
    for (const Json& record : json::field(restoreList, "purchases")) {
        if (auto purchase = StorePurchase::fromObject(record)) {
            purchases.push_back(std::move(*purchase));
        }
    }
    return purchases;
}

IInAppPurchase::ProductIds idsOf(const ProductList& products) {
    IInAppPurchase::ProductIds ids;
    for (const auto& product : products) {
        ids.push_back(product->productId());
    }
    return ids;
}

template <class T>
void addOnce(std::vector<T>& list, const T& element) {
    if (std::find(list.begin(), list.end(), element) == list.end()) {
        list.push_back(element);
    }
}

}

BuyController::Statics& BuyController::statics() {
    return Runtime::get<Statics>();
}

void BuyController::init(const Ref<BuyController>& controller) {
    if (ready()) {
        throw std::logic_error("BuyController::Init can't be called twice");
    }
    Runtime::install<BuyController>(controller);
}

BuyController& BuyController::instance() {
    if (!ready()) {
        throw std::logic_error("call init to construct instance");
    }
    return *Runtime::find<BuyController>();
}

bool BuyController::ready() {
    return Runtime::find<BuyController>() != nullptr;
}

void BuyController::construct() {
    if (!_backend) {
        return;
    }
    _backend->on(StoreEvent::PURCHASE_ENABLED, this, [] { Log::debug("[Store] purchases are enabled"); });
    _backend->on(StoreEvent::PURCHASE_DISABLED, this, [] { Log::debug("[Store] purchases are disabled"); });
    _backend->on(StoreEvent::PRODUCT_INFO_RECEIVED, this, &BuyController::onProductInfo);
    _backend->on(StoreEvent::PRODUCT_INFO_ERROR, this, &BuyController::onProductInfoError);
    _backend->on(StoreEvent::PURCHASE_SUCCESSFUL, this, &BuyController::onPurchaseSuccessful);
    _backend->on(StoreEvent::RESTORE_INFO_RECEIVED, this, &BuyController::onRestoreInfo);
    _backend->on(IInAppPurchase::EVENT_PURCHASE_INITIATED, this, &BuyController::onPurchaseInitiated);
    _backend->on(StoreEvent::PURCHASE_ERROR, this, &BuyController::onPurchaseRefused);
    _backend->addListener(TriggerPpShopEvent::EVENT_PP_SHOP, {this, [this](Event& event) { relay(event); }});
}

void BuyController::initPpBalance(const Ref<PpModel>& balance) {
    if (_ppBalance) {
        throw std::logic_error("can't initialize pp balance twice");
    }
    _ppBalance = balance;
}

bool BuyController::Deferral::defer(bool wanted, const Callback<>& call) {
    if (const auto waiting = std::exchange(_timer, nullptr)) {
        waiting->stop();
    }
    if (!wanted || _timesLeft == 0) {
        return false;
    }
    --_timesLeft;
    _timer = OneShotTimer::after(DEFERRAL_MS, call);
    return true;
}

void BuyController::registerProduct(const Ref<BuyableProduct>& product) {
    addOnce(_products, product);
}

void BuyController::getInfos(const ProductList& products) {
    const SettingsContext& settings = settingsContext();
    const bool putOff = !settings.INIT_IN_APP_READY || settings.INIT_FIRST_SCREEN_READY;
    if (_infoDeferral.defer(putOff, {this, [this, products] { getInfos(products); }}) || _awaitingInfo) {
        return;
    }
    for (const auto& product : products) {
        registerProduct(product);
    }
    _awaitingInfo = products;
    _backend->getProductsInfo(idsOf(products));
}

void BuyController::onProductInfo(const StoreEvent::Text& text) {
    if (!_awaitingInfo) {
        return;
    }
    const Json answer = readAnswer(text);
    const ProductList pending = *_awaitingInfo;
    for (const auto& product : pending | std::views::reverse) {
        // A listener of the product may have ended the request.
        if (product->productInfoReceived(answer) && _awaitingInfo) {
            std::erase(*_awaitingInfo, product);
        }
    }
    if (_awaitingInfo && _awaitingInfo->empty()) {
        _awaitingInfo.reset();
        dispatch(PRODUCTS_INFO_RECEIVED);
        for (const StorePurchase& purchase : std::exchange(_awaitingRestore, {})) {
            deliver(purchase, GameEvent::RESTORE_EVENT);
        }
    }
}

void BuyController::onProductInfoError() {
    _awaitingInfo.reset();
    dispatch(PRODUCTS_INFO_ERROR);
}

void BuyController::buy(const Ref<BuyableProduct>& product, std::optional<SaleTerms> terms) {
    // A spend of gems never waits behind a purchase that the store leaves unanswered.
    if (!soldByTheStore(*product)) {
        settleWithoutTheStore(*product);
        return;
    }
    const int gems = terms ? terms->gems() : 0;
    _queue.push_back({.product = product, .terms = std::move(terms), .gems = gems, .serial = ++_lastSerial});
    if (_queue.size() == 1) {
        start();
    }
}

int BuyController::gemsOnTheWay() const {
    int gems = 0;
    for (const Sale& sale : _queue) {
        gems += sale.gems;
    }
    return gems;
}

// Once the store has sold, its order may arrive at any later launch, when nothing in memory says any more which pack
// was shown or which good waited for the gems: the terms of the sale are written first, with whatever waits to be
// saved, such as the offer's answer, and the store is asked only once that write has succeeded. Within a delivery,
// which holds its own write, that is when the delivery is written.
void BuyController::start() {
    Sale& sale = _queue.front();
    if (!sale.terms || !_owedSales) {
        ask(sale.serial);
        return;
    }
    const CacheSerizalizer::WrittenTogether termsBeforeTheSale;
    sale.tag = _owedSales->add(std::move(*std::exchange(sale.terms, std::nullopt)));
    CacheSerizalizer::WrittenTogether::whenWritten(
        {this, [this, serial = sale.serial](bool written) { written ? ask(serial) : notAsked(serial); }});
}

void BuyController::ask(std::uint64_t serial) {
    if (_queue.empty() || _queue.front().serial != serial) {
        return;
    }
    const Sale& sale = _queue.front();
    _open.push_back(sale);
    _answerWait = OneShotTimer::after(ANSWER_WAIT_MS, {this, &BuyController::giveUpWaiting});
    _backend->makePurchase(sale.product->productId(), sale.product->consumable(), sale.product->context, sale.tag);
}

// The terms are still in memory, where the next write that succeeds would save them for an order that never comes.
void BuyController::notAsked(std::uint64_t serial) {
    if (_queue.empty() || _queue.front().serial != serial) {
        return;
    }
    const Sale sale = _queue.front();
    Log::debug("[Store] " + sale.product->productId() + " is not asked for: what it owes could not be written");
    _owedSales->drop(sale.product->productId(), sale.tag);
    sale.product->buyUnsaved(answerOf(sale, true));
    next();
}

void BuyController::next() {
    if (const auto waiting = std::exchange(_answerWait, nullptr)) {
        waiting->stop();
    }
    _queue.pop_front();
    if (!_queue.empty()) {
        start();
    }
}

// The queue moves on without the answer. Its terms stay written, and the sale open, so that an order that the store
// still sends is delivered, beside the queue, once, and a refusal forgets the terms.
void BuyController::giveUpWaiting() {
    _answerWait.reset();
    if (!_queue.empty()) {
        const Sale sale = _queue.front();
        Log::debug("[Store] no answer about " + sale.product->productId());
        sale.product->buyUnanswered(answerOf(sale, true));
        next();
    }
}

std::optional<BuyController::Sale> BuyController::takeOpenSale(const std::optional<std::string>& productId,
                                                               const std::string& tag) {
    const auto found = std::ranges::find_if(_open, [&](const Sale& sale) {
        if (!tag.empty()) {
            return sale.tag == tag;
        }
        return !productId || sale.product->productId() == *productId;
    });
    if (found == _open.end()) {
        return std::nullopt;
    }
    Sale sale = *found;
    _open.erase(found);
    ShopFront::instance().saleAnswered(sale.serial);
    return sale;
}

void BuyController::forgetTerms(const std::string& productId, const std::string& tag) {
    if (_owedSales && !tag.empty()) {
        const CacheSerizalizer::WrittenTogether forgotten;
        _owedSales->drop(productId, tag);
    }
}

std::optional<SaleTerms> BuyController::takeSaleTerms(const std::string& productId, const std::string& tag) {
    return _owedSales ? _owedSales->take(productId, tag) : std::nullopt;
}

void BuyController::confirmBuy(const BuyableProduct& product) {
    const StorePurchase credited{product.productId(), product.receipt().value_or("")};
    {
        const CacheSerizalizer::WrittenTogether orderWithItsCredit;
        if (_creditedOrders) {
            _creditedOrders->add(credited);
        }
    }
    confirm(credited);
}

// The store forgets a purchase that it is told of, so it is told only once the credit, written with the order, would
// outlast a power cut. A credit whose write failed is told of after a later write, or delivered again by the store at
// the next launch.
void BuyController::confirm(const StorePurchase& credited) {
    _confirming.push_back(credited);
    CacheSerizalizer::WrittenTogether::afterwards(
        {this, [this, credited] {
             Storage::instance().afterDurable({this, [this, credited] { tellStore(credited); }});
         }});
}

// The mark is written after the store is told: a kill between the two leaves an order that is kept as unconfirmed,
// which costs nothing, where a mark written first could let an order go that the store still delivers.
void BuyController::tellStore(const StorePurchase& credited) {
    // A copy that the store sent meanwhile, and that waits for the details, is of the past now.
    std::erase(_awaitingRestore, credited);
    std::erase(_confirming, credited);
    _backend->removePurchaseFromQueue(credited.productId, credited.receipt);
    if (_creditedOrders) {
        const CacheSerizalizer::WrittenTogether markOfTheConfirmation;
        _creditedOrders->confirmed(credited);
    }
}

void BuyController::onPurchaseSuccessful(const StoreEvent::Text& text) {
    if (const auto purchase = StorePurchase::fromObject(readAnswer(text))) {
        deliver(*purchase, _queue.empty() ? GameEvent::REGISTER_CURRENT_PURCHASE : GameEvent::RESTORE_EVENT);
    } else if (!_queue.empty() && !text && TamselConfig::instance().isCanvas()) {
        const Sale sale = _queue.front();
        sale.product->buySuccessful(std::nullopt, answerOf(sale, true));
        next();
    } else {
        onPurchaseError();
    }
}

// The store has not sold, so the terms written for the sale are of no order, and the save forgets them, even for a
// sale of an earlier run. A refusal of a sale that the queue gave up waiting for leaves the current one alone. A
// success that cannot be read is another matter: its order may come again, and deliver them.
void BuyController::onPurchaseRefused(const StoreEvent::Text& text) {
    const Json refusal = readAnswer(text);
    const auto productId = json::text(json::field(refusal, "productId"));
    const std::string tag = json::text(json::field(refusal, "tag")).value_or("");
    const auto refused = takeOpenSale(productId, tag);
    if (!refused) {
        Log::debug("[Store] a refusal of no purchase asked for in this run: " + text.value_or(""));
        if (productId) {
            forgetTerms(*productId, tag);
        }
        return;
    }
    forgetTerms(refused->product->productId(), refused->tag);
    if (isCurrent(*refused)) {
        refused->product->buyFailed(answerOf(*refused, true));
        next();
    } else {
        Log::debug("[Store] refused, late: " + refused->product->productId());
    }
}

void BuyController::onPurchaseError() {
    if (!_queue.empty()) {
        const Sale sale = _queue.front();
        std::erase_if(_open, [this](const Sale& open) { return isCurrent(open); });
        sale.product->buyFailed(answerOf(sale, true));
        next();
    }
}

void BuyController::onPurchaseInitiated() {
    if (const auto current = currentProduct()) {
        current->buyInitiated();
        next();
    }
}

// A purchase of the sale being bought is its answer, by whichever road it comes. Any other, such as the late order of
// a sale that the queue gave up waiting for, is announced first, and leaves the queue alone. Each takes the terms of
// its own sale.
void BuyController::deliver(const StorePurchase& purchase, const EventType<Ref<BuyableProduct>>& announcement) {
    std::erase(_awaitingRestore, purchase);
    if (std::ranges::count(_confirming, purchase) > 0) {
        Log::debug("[Store] " + purchase.productId + " is credited already and being confirmed");
        return;
    }
    if (_creditedOrders && _creditedOrders->has(purchase)) {
        Log::debug("[Store] " + purchase.productId + " was credited before the store heard of it");
        confirm(purchase);
        return;
    }
    const auto sale = takeOpenSale(purchase.productId, purchase.tag);
    // What the goods change reaches the disk in one write with the order, before the store may be told of it.
    const CacheSerizalizer::WrittenTogether goodsWithTheirOrder;
    if (sale && isCurrent(*sale)) {
        sale->product->buySuccessful(purchase, answerOf(*sale, true));
        next();
        return;
    }
    const SaleAnswer answer{.sale = sale ? sale->serial : 0,
                            .tag = purchase.tag.empty() && sale ? sale->tag : purchase.tag,
                            .current = false};
    for (const auto& product : ProductList(_products)) {
        if (product->productId() == purchase.productId) {
            announce(announcement, product);
            product->buySuccessful(purchase, answer);
        }
    }
}

void BuyController::getPurchases(const ProductList& products) {
    const SettingsContext& settings = settingsContext();
    const bool putOff = !settings.INIT_IN_APP_READY || !settings.INIT_FIRST_SCREEN_READY;
    if (!_purchasesDeferral.defer(putOff, {this, [this, products] { getPurchases(products); }})) {
        _backend->getPurchases(idsOf(products), {});
    }
}

void BuyController::restorePurchasesFromStore(bool askedByPlayer) {
    if (askedByPlayer) {
        _backend->restorePurchases();
    } else {
        _backend->getPurchases({}, {});
    }
}

void BuyController::onRestoreInfo(const StoreEvent::Text& text) {
    if (const auto purchases = purchasesIn(readAnswer(text)); !purchases.empty()) {
        restoreOnceDetailed(purchases);
    }
    announce(GameEvent::PRODUCTS_PURCHASE_RESTORED, {});
}

void BuyController::restoreOnceDetailed(const std::vector<StorePurchase>& purchases) {
    if (!_products.empty() && _products.front()->infoReceived()) {
        for (const StorePurchase& purchase : purchases) {
            deliver(purchase, GameEvent::RESTORE_EVENT);
        }
        return;
    }
    for (const StorePurchase& purchase : purchases) {
        addOnce(_awaitingRestore, purchase);
    }
    getInfos(ProductList(_products));
}

}
