#include "domain/store/BuyController.h"

#include "domain/persistence/CacheSerizalizer.h"
#include "domain/store/BuyableProduct.h"
#include "domain/store/CreditedOrders.h"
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
    _queue.push_back({product, std::move(terms)});
    if (_queue.size() == 1) {
        start(product);
    }
}

// Once the store has sold, its order may arrive at any later launch, when nothing in memory says any more which pack
// was shown or which good waited for the gems: the terms of the sale are written first, with whatever waits to be
// saved, such as the offer's answer.
void BuyController::start(const Ref<BuyableProduct>& product) {
    if (auto& terms = _queue.front().terms; terms && _owedSales) {
        const CacheSerizalizer::WrittenTogether termsBeforeTheSale;
        _owedSales->add(std::move(*std::exchange(terms, std::nullopt)));
    }
    _answerWait = OneShotTimer::after(ANSWER_WAIT_MS, {this, &BuyController::giveUpWaiting});
    _backend->makePurchase(product->productId(), product->consumable(), product->context);
}

void BuyController::next() {
    if (const auto waiting = std::exchange(_answerWait, nullptr)) {
        waiting->stop();
    }
    _queue.pop_front();
    if (const auto product = currentProduct()) {
        start(product);
    }
}

// The queue moves on without the answer. Its terms stay written, so that an order that the store still sends is
// delivered, beside the queue, once.
void BuyController::giveUpWaiting() {
    _answerWait.reset();
    if (const auto current = currentProduct()) {
        Log::debug("[Store] no answer about " + current->productId());
        current->buyUnanswered();
        next();
    }
}

std::optional<SaleTerms> BuyController::takeSaleTerms(const std::string& productId) {
    return _owedSales ? _owedSales->take(productId) : std::nullopt;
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

void BuyController::tellStore(const StorePurchase& credited) {
    // A copy that the store sent meanwhile, and that waits for the details, is of the past now.
    std::erase(_awaitingRestore, credited);
    std::erase(_confirming, credited);
    _backend->removePurchaseFromQueue(credited.productId, credited.receipt);
    if (_creditedOrders) {
        _creditedOrders->confirmed(credited);
    }
}

void BuyController::onPurchaseSuccessful(const StoreEvent::Text& text) {
    const auto current = currentProduct();
    if (const auto purchase = StorePurchase::fromObject(readAnswer(text))) {
        deliver(*purchase, current ? GameEvent::RESTORE_EVENT : GameEvent::REGISTER_CURRENT_PURCHASE);
    } else if (current && !text && TamselConfig::instance().isCanvas()) {
        current->buySuccessful(std::nullopt);
        next();
    } else {
        onPurchaseError();
    }
}

// The store has not sold, so the terms written for the sale are of no order. A success that cannot be read is another
// matter: its order may come again, and deliver them.
void BuyController::onPurchaseRefused() {
    if (const auto current = currentProduct(); current && _owedSales) {
        _owedSales->drop(current->productId());
    }
    onPurchaseError();
}

void BuyController::onPurchaseError() {
    if (const auto current = currentProduct()) {
        current->buyFailed();
        next();
    }
}

void BuyController::onPurchaseInitiated() {
    if (const auto current = currentProduct()) {
        current->buyInitiated();
        next();
    }
}

// A purchase of the product being bought is its answer, by whichever road it comes. Any other is announced first, and
// leaves the queue alone.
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
    // What the goods change reaches the disk in one write with the order, before the store may be told of it.
    const CacheSerizalizer::WrittenTogether goodsWithTheirOrder;
    if (const auto current = currentProduct(); current && current->productId() == purchase.productId) {
        current->buySuccessful(purchase);
        next();
        return;
    }
    for (const auto& product : ProductList(_products)) {
        if (product->productId() == purchase.productId) {
            announce(announcement, product);
            product->buySuccessful(purchase);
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
