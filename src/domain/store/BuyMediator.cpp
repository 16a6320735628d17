#include "domain/store/BuyMediator.h"

#include "domain/analytics/AppEventManager.h"
#include "domain/analytics/LogController.h"
#include "domain/economy/GenericVirtualGood.h"
#include "domain/economy/ItemPrice.h"
#include "domain/economy/VirtualGoodTypes.h"
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/PpModel.h"
#include "domain/store/BuyController.h"
#include "domain/store/BuyMediatorItem.h"
#include "domain/store/BuyableProduct.h"
#include "domain/store/IBuyableModule.h"
#include "domain/store/ShopFront.h"
#include "lumo/context/events/StoreEvents.h"
#include "platform/core/Runtime.h"
#include "platform/inject/Wiring.h"

namespace quarrow::inline domain {
namespace {

using namespace VirtualGoodTypes;

/// The throbber stays until the purchase ends, at the latest when the queue gives way to a silent store
/// (`BuyController::ANSWER_WAIT_MS`): until then the popup that sold takes no second tap.
constexpr double THROBBER_UNTIL_THE_END = -1;
/// An initiated purchase of this item is shown as pending.
constexpr int PENDING_ITEM_ID = 3;

bool isOneOf(int type, std::initializer_list<int> types) {
    return std::ranges::count(types, type) > 0;
}

bool isLogged(int type) {
    return isOneOf(type,
                   {PP_OFFER, VG_CURRENCY, P_PACK, PP_OFFER_PROMO_5, PP_OFFER_PROMO_10, PP_OFFER_PROMO_12, NO_ADS});
}

bool showsFailure(int type) {
    return isOneOf(type, {PP_OFFER, P_PACK, VG_CURRENCY}) || StaticData::instance().global().isPpOfferPromoVg(type);
}

bool showsSuccess(int type) {
    return showsFailure(type) || isOneOf(type, {HK, INVENTORY_ITEM});
}

/// What the request's sale is to deliver, were it made by the store.
SaleTerms termsOf(const BuyMediatorItem& request) {
    SaleTerms terms{.productId = request.mInfo->buyableProduct()->productId(),
                    .rewards = request.mInfo->rewards(),
                    .answersPeriod = request.answersPeriod};
    std::ranges::copy(request.alsoOwed, std::back_inserter(terms.rewards));
    return terms;
}

Ref<MobileBuyableItemInfo> goodOf(const BuyableProduct& product) {
    return StaticData::instance().buyableModule()->getBuyableInfoByProductId(product.productId());
}

/// What follows every delivery, asked for or not, while another purchase waits for the store or not.
void reportDelivery(const BuyMediatorItem& request, bool whileAnotherWaits = false) {
    BuyableProduct& product = *request.mInfo->buyableProduct();
    const int type = request.mInfo->type();
    if (const auto log = LogController::instance(); log && isLogged(type)) {
        log->logVirtualGoodBuy(request);
        log->mobilePurchase(request);
    }
    // While payments are not processed the goods were not credited, so nothing may say that they were.
    const bool credited = BuyController::statics().ProcessPayments;
    if (showsSuccess(type) && credited) {
        ShopFront::instance().showPurchaseSuccess(request.mInfo, whileAnotherWaits);
        product.buyProcessed();
    }
    // The gems that the sale delivered, as its terms had them, whenever its order arrives.
    if (isOneOf(type, {PP_OFFER, P_PACK}) && credited) {
        TamselDataStore& store = TamselDataStore::instance();
        const auto& delivery = request.mInfo->lastDelivery();
        const int bought = delivery ? delivery->gems : product.displayAmountInt();
        store.setIpadPpBought(store.ipadPpBought() + std::max(0, bought));
        AppEventManager::instance().logPurchasedCredits(product);
    }
    // The delivery writes the flag in one write with the order, which the store hears of only after that write.
    if (type == NO_ADS) {
        product.buyProcessed();
        ShopFront::instance().validateNoAdsVG();
    }
}

}

void ItemOfferHelper::attach(const Ref<MobileBuyableItemInfo>& good) {
    if (isOneOf(good->type(), {HK, CONTINUE, INVENTORY_ITEM})) {
        item = good;
    }
}

ItemOfferHelper& BuyMediator::itemOffer() {
    return Runtime::get<ItemOfferHelper>();
}

void BuyMediator::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_ppModel, "ppModel");
    wiring.handle(GameEvent::BUY_EVENT, &BuyMediator::request);
    wiring.handle(GameEvent::RESTORE_EVENT, &BuyMediator::watchRestored);
    wiring.handle(GameEvent::REGISTER_CURRENT_PURCHASE, &BuyMediator::adoptPurchase);
}

void BuyMediator::request(const Ref<BuyMediatorItem>& item) {
    if (ShopFront::instance().isStartGemsAvailable()) {
        itemOffer().attach(item->mInfo);
    }
    if (const auto log = LogController::instance()) {
        log->completeContext(item->context());
    }
    // The controller is made after the beans.
    BuyController& controller = BuyController::instance();
    controller.on(TriggerPpShopEvent::EVENT_PP_SHOP, this, &BuyMediator::openBank);

    if (!controller.soldByTheStore(*item->mInfo->buyableProduct())) {
        settleAtOnce(item);
        return;
    }
    // A player never pays for gems that the balance cannot hold.
    if (passesTheGemCap(*item)) {
        // The word says what the balance holds.
        controller.setCurrentPpBalance(_ppModel);
        item->errorCallback();
        ShopFront::instance().showPurchaseFailed(item->mInfo, NoSale::BeyondTheGemCap);
        return;
    }
    _requests.push_back(item);
    if (_requests.size() == 1) {
        launchHead();
    }
}

// The good is paid before buy() returns: its callbacks run within the dispatch, and so within the one write that
// spends the gems.
void BuyMediator::settleAtOnce(const Ref<BuyMediatorItem>& item) {
    const Ref<MobileBuyableItemInfo> good = item->mInfo;
    BuyableProduct& product = *good->buyableProduct();
    BuyController::instance().setCurrentPpBalance(_ppModel);
    if (good->pricing()) {
        good->pricing()->setAmountToBuy(1);
    }
    product.on(BuyableProduct::BUY_SUCCESSFUL, this, [this, item] {
        if (itemOffer().item == item->mInfo) {
            itemOffer().item.reset();
        }
        item->buyCallback();
        reportDelivery(*item);
    });
    product.on(BuyableProduct::BUY_FAILED, this, [item] {
        item->errorCallback();
        if (showsFailure(item->mInfo->type())) {
            ShopFront::instance().showPurchaseFailed(item->mInfo, NoSale::Refused);
        }
    });
    BuyController::instance().buy(good->buyableProduct());
    product.offAll(this);
}

// What counts is what the player can see, the balance and the gems kept for it, with what is being bought now. A sale
// that the queue gave up waiting for may never come; should it come, what the balance cannot hold is kept.
bool BuyMediator::passesTheGemCap(const BuyMediatorItem& item) const {
    const int gems = termsOf(item).gems();
    if (gems <= 0) {
        return false;
    }
    std::int64_t owned = std::int64_t{_ppModel->pp()} + _ppModel->heldGems() + gems;
    owned += BuyController::instance().gemsOnTheWay();
    for (const auto& queued : _requests | std::views::drop(1)) {
        owned += termsOf(*queued).gems();
    }
    return owned > _ppModel->ppMaxGD();
}

void BuyMediator::launchHead() {
    const Ref<BuyMediatorItem> head = _requests.front();
    const Ref<MobileBuyableItemInfo> good = head->mInfo;
    BuyController::instance().setCurrentPpBalance(_ppModel);
    watch(*good->buyableProduct());
    if (good->pricing()) {
        good->pricing()->setAmountToBuy(1);
    }
    ShopFront::instance().showThrobber(THROBBER_UNTIL_THE_END);
    BuyController::instance().buy(good->buyableProduct(), termsOf(*head));
}

void BuyMediator::watch(BuyableProduct& product) {
    product.on(BuyableProduct::BUY_FAILED, this, &BuyMediator::onFailed);
    product.on(BuyableProduct::BUY_UNANSWERED, this, &BuyMediator::onUnanswered);
    product.on(BuyableProduct::BUY_UNSAVED, this, &BuyMediator::onUnsaved);
    product.on(BuyableProduct::BUY_SUCCESSFUL, this, &BuyMediator::onDelivered);
    product.on(BuyableProduct::BUY_INITIATED, this, &BuyMediator::onInitiated);
}

Ref<BuyMediatorItem> BuyMediator::finishHead(const Callback<>& callback) {
    Ref<BuyMediatorItem> head = _requests.front();
    head->mInfo->buyableProduct()->offAll(this);
    callback();
    _requests.pop_front();
    if (!_requests.empty()) {
        launchHead();
    }
    return head;
}

// The product being bought may be delivered for another sale of it, such as one that the queue gave up waiting for;
// the announcement that comes first has that delivery reported.
void BuyMediator::onDelivered(const SaleAnswer& answer) {
    if (_requests.front() != _adopted && !answer.current) {
        return;
    }
    _adopted.reset();
    if (itemOffer().item == _requests.front()->mInfo) {
        itemOffer().item.reset();
    }
    reportDelivery(*finishHead(_requests.front()->buyCallback));
    ShopFront::instance().hideAllThrobbers();
}

void BuyMediator::onFailed() {
    const auto good = finishHead(_requests.front()->errorCallback)->mInfo;
    if (showsFailure(good->type())) {
        ShopFront::instance().showPurchaseFailed(good, NoSale::Refused);
    }
    ShopFront::instance().hideAllThrobbers();
}

// The player may close the word and buy on; an order that the store sends later is delivered as any other.
void BuyMediator::onUnanswered(const SaleAnswer& answer) {
    const auto good = finishHead(_requests.front()->errorCallback)->mInfo;
    ShopFront::instance().hideAllThrobbers();
    ShopFront::instance().showPurchaseFailed(good, NoSale::Unanswered, answer.sale);
}

// The player is told at once, over the popup that sold, that nothing was sold and why.
void BuyMediator::onUnsaved() {
    const auto good = finishHead(_requests.front()->errorCallback)->mInfo;
    ShopFront::instance().hideAllThrobbers();
    ShopFront::instance().showPurchaseFailed(good, NoSale::Unsaved);
}

void BuyMediator::onInitiated() {
    const auto good = finishHead({})->mInfo;
    if (showsSuccess(good->type())) {
        ShopFront::instance().showPurchaseInitiated(good->buyableProduct()->baseItemId() == PENDING_ITEM_ID);
    }
    ShopFront::instance().hideAllThrobbers();
}

void BuyMediator::watchRestored(const Ref<BuyableProduct>& product) {
    // Its credit keeps what the balance cannot hold.
    BuyController::instance().setCurrentPpBalance(_ppModel);
    product->once(BuyableProduct::BUY_SUCCESSFUL, this, &BuyMediator::onRestored);
}

void BuyMediator::onRestored(Event& event) {
    const auto restored = make<BuyMediatorItem>(goodOf(*event.targetAs<BuyableProduct>()));
    restored->context().during_grid = BuyMediatorItem::RESTORE_CONTEXT;
    // Such as the late order of a sale that the queue gave up waiting for: the purchase being bought still waits.
    reportDelivery(*restored, !_requests.empty());
}

void BuyMediator::adoptPurchase(const Ref<BuyableProduct>& product) {
    BuyController::instance().setCurrentPpBalance(_ppModel);
    const auto good = goodOf(*product);
    if (good && std::ranges::none_of(_requests, [&](const auto& queued) { return queued->mInfo == good; })) {
        watch(*product);
        _adopted = make<BuyMediatorItem>(good);
        _requests.push_front(_adopted);
    }
}

void BuyMediator::openBank(const Ref<GenericVirtualGood>& good) {
    const int screen = ShopFront::instance().screenContext();
    _dispatcher->dispatch(GameEvent::DISPLAY_PP_SHOP, {.isGridMode = isOneOf(screen, {BuyMediatorItem::GRID_CONTEXT,
                                                                                      BuyMediatorItem::LOSE_CONTEXT}),
                                                       .requiredPp = good->itemPriceClone()->price()->value()});
}

}
