/*
 * Runs the purchase flow against a scripted store, so that a test decides when each answer arrives
 * and can end and restart the game in between. A launch builds the services, the beans and the
 * purchase handling anew, while the ledger lives in the fixture and is lent to each new store by
 * reference. Payments that were not confirmed in one run can therefore be reported in the next.
 * Requests are only noted down; the answers go out as store events carrying JSON text.
 */
#include "support/StoreTest.h"

#include "domain/economy/PriceFactory.h"
#include "domain/economy/SimplePrice.h"
#include "domain/persistence/Mobile.h"
#include "domain/persistence/MobileWsSerializer.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/PpModel.h"
#include "domain/store/BuyMediator.h"
#include "domain/store/BuyMediatorItem.h"
#include "domain/store/MobileInAppPurchase.h"
#include "domain/store/StoreSetUp.h"
#include "lumo/context/SettingsContext.h"
#include "platform/device/Lifecycle.h"
#include "platform/storage/Storage.h"
#include "support/GameDataFixture.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline tests {
namespace {

// The receipt is JSON text in the purchase but a nested value in the record, so it has to parse.
// An empty tag leaves the field out altogether.
Json toRecord(const StorePurchase& purchase) {
    Json record{{"productId", purchase.productId}, {"receipt", Json::parse(purchase.receipt)}};
    if (!purchase.tag.empty()) {
        record["tag"] = purchase.tag;
    }
    return record;
}

}

StorePurchase ScriptedStore::charge(const std::string& productId, const std::string& tag) {
    // The order number makes each receipt unique, even for the same product: {"order":1}, then
    // {"order":2}. It goes on counting across launches, because it is part of the ledger.
    return _ledger.unconfirmed.emplace_back(productId, Json{{"order", ++_ledger.orders}}.dump(), tag);
}

void ScriptedStore::refuse(const std::string& productId, const std::string& tag) {
    dispatch(StoreEvent::PURCHASE_ERROR, Json{{"productId", productId}, {"tag", tag}, {"reason", "cancelled"}}.dump());
}

void ScriptedStore::makePurchase(const std::string& productId, const std::string& tag) {
    purchasesAsked.push_back(productId);
    tagsAsked.push_back(tag);
    if (onAsk) {
        onAsk(productId);
    }
}

void ScriptedStore::report(const StorePurchase& purchase) {
    dispatch(StoreEvent::PURCHASE_SUCCESSFUL, toRecord(purchase).dump());
}

void ScriptedStore::reportUnconfirmed() {
    // Starts as an array so that an empty ledger is reported as an empty list and not as null.
    // Reporting removes nothing; a purchase stays listed until it is confirmed.
    Json list = Json::array();
    std::ranges::transform(_ledger.unconfirmed, std::back_inserter(list), toRecord);
    dispatch(StoreEvent::RESTORE_INFO_RECEIVED, Json{{"purchases", list}}.dump());
}

void ScriptedStore::reportDetails() {
    Json details;
    // Taking the list empties it, so one request is answered once and a second call sends nothing.
    // A bill of 500 gives the value 5 and the label "$5", without padded cents.
    for (const std::string& id : std::exchange(detailsAsked, {})) {
        const double dollars = StaticData::instance().buyableModule()->getBuyableInfoByProductId(id)->bill / 100;
        details[id] = {{"price", fmt::format("${}", dollars)}, {"value", dollars}, {"price_currency_code", "USD"}};
    }
    if (!details.empty()) {
        dispatch(StoreEvent::PRODUCT_INFO_RECEIVED, Json{{"details", details}}.dump());
    }
}

void ScriptedStore::removePurchaseFromQueue(const std::string& productId, const std::string& receipt) {
    if (onConfirm) {
        onConfirm({productId, receipt});
    }
    // Exactly one entry has to go: confirming an unknown receipt, or the same one twice, fails the
    // test.
    EXPECT_EQ(std::erase(_ledger.unconfirmed, StorePurchase{.productId = productId, .receipt = receipt}), 1)
        << "confirming " << receipt;
}

StoreTest::StoreTest() {
    useDataFolder();
    relaunch();
}

void StoreTest::relaunch(std::int64_t secondsLater) {
    // On the first launch, from the constructor, there may be no Storage yet and so no run to
    // close.
    if (Runtime::find<Storage>()) {
        Lifecycle::instance().close();
    }
    restart(secondsLater);
    launch();
}

void StoreTest::launch() {
    PriceFactory::instance().registerSimplePrice<PpPrice>("pp");
    loadSmallGameData();
    settingsContext().INIT_IN_APP_READY = settingsContext().INIT_FIRST_SCREEN_READY = true;
    // The services are in place before the beans are made and the context starts. The purchase
    // handling comes last, since it needs the context's dispatcher.
    _store = &Runtime::emplace<StoreService, ScriptedStore>(ledger);
    _shop = &Runtime::emplace<ShopFront, RecordingShop>();

    const Ref<CacheSerizalizer> serializer =
        batched ? Ref<CacheSerizalizer>(make<MobileWsSerializer>()) : Ref<CacheSerizalizer>(make<Mobile>());
    BeanList beans;
    beans.add(make<TamselDataStore>(serializer));
    beans.add("ppModel", make<PpModel>(0, 9999, serializer));
    beans.add(make<BuyMediator>());
    _context = &Runtime::emplace<Context>(make<EventDispatcher>(), std::move(beans));
    _context->start();
    _gems = _context->bean<PpModel>("ppModel");
    StoreSetUp::install(make<MobileInAppPurchase>(), _context->dispatcher());
}

void StoreTest::kill(const std::shared_ptr<StoreBackend>& disk) {
    // Unlike relaunch, this skips the Lifecycle's close. A given disk has to be installed before
    // launch, which makes the models that use it.
    restart();
    if (disk) {
        Runtime::emplace<Storage>(disk);
    }
    launch();
}

void StoreTest::settle() {
    Storage::instance().settle();
}

IBuyableModule& StoreTest::catalogue() {
    return *StaticData::instance().buyableModule();
}

Ref<MobileBuyableItemInfo> StoreTest::good(std::string_view productId) {
    return catalogue().getBuyableInfoByProductId(productId);
}

void StoreTest::buy(const std::string& productId) {
    const auto noting = [this](const std::string& outcome) {
        return Callback<>(owner(), [this, outcome] { outcomes.push_back(outcome); });
    };
    dispatcher().bubble(GameEvent::BUY_EVENT, make<BuyMediatorItem>(good(productId), noting("bought " + productId),
                                                                    noting("failed " + productId)));
}

void StoreTest::fetchDetails() {
    // The order matters: the details can be reported only after the deferred request has reached
    // the store, as until then there is nothing to answer.
    catalogue().getProductsFromStore();
    advance(DEFERRALS_MS);
    store().reportDetails();
}

}
