#include "platform/device/SandboxStore.h"

#include "platform/core/MainLoop.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/Storage.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace quarrow::inline platform {
namespace {

constexpr const char* LEDGER = "sandboxStore";
constexpr const char* UNCONFIRMED = "unconfirmed";
constexpr const char* OWNED = "owned";
constexpr const char* ORDER_COUNT = "orders";
constexpr const char* SOLD = "sold";
/// The count is read back as a double, which tells whole numbers apart up to here.
constexpr std::int64_t MOST_ORDERS = (std::int64_t{1} << 53) - 1;
constexpr int CENTS_PER_DOLLAR = 100;
constexpr std::int64_t MICROS_PER_CENT = 10'000;

/// One article, sold under one id in the tablet layout and another in the phone layout.
struct Product {
    std::string_view tabletId;
    std::string_view phoneId;
    int cents;
    std::string_view title;
    bool consumable = true;
};

constexpr std::array<Product, 13> PRODUCTS{{
    {"pp_10", "pps_10", 99, "10 gems"},
    {"pp_50", "pps_50", 499, "50 gems"},
    {"pp_100", "pps_100", 899, "100 gems"},
    {"pp_500", "pps_500", 4299, "500 gems"},
    {"pp_1000", "pps_1000", 7999, "1000 gems"},
    {"pp_starter_1", "pps_starter_1", 499, "Starter pack"},
    {"pp_starter_gems_25", "pps_starter_gems_25", 99, "Starter gems"},
    {"pp_one_chance_9", "pps_one_chance_9", 899, "100 gems and boosters"},
    {"pp_one_chance_11", "pps_one_chance_11", 6000, "1001 gems"},
    {"pp_one_chance_14", "pps_one_chance_14", 3500, "500 gems"},
    {"pp_one_chance_15", "pps_one_chance_15", 2500, "250 gems and boosters"},
    {"pp_one_chance_17", "pps_one_chance_17", 400, "54 gems"},
    {"no_ad_1", "no_ads_1", 400, "Remove ads", false},
}};

const Product* findProduct(std::string_view id) {
    const auto found = std::ranges::find_if(
        PRODUCTS, [&](const Product& product) { return id == product.tabletId || id == product.phoneId; });
    return found == PRODUCTS.end() ? nullptr : &*found;
}

Ref<LocalStore> ledger() {
    return LocalStore::open(LEDGER);
}

Json& list(const char* name) {
    Json& entries = ledger()->data()[name];
    if (!entries.is_array()) {
        entries = Json::array();
    }
    return entries;
}

Json detailsOf(const Product& product) {
    return {{"price", fmt::format("${}.{:02}", product.cents / CENTS_PER_DOLLAR, product.cents % CENTS_PER_DOLLAR)},
            {"value", static_cast<double>(product.cents) / CENTS_PER_DOLLAR},
            {"price_amount_micros", product.cents * MICROS_PER_CENT},
            {"price_currency_code", "USD"},
            {"title", product.title},
            {"description", "Sandbox purchase: no money is taken."}};
}

}

StoreService& StoreService::instance() {
    if (!Runtime::find<StoreService>()) {
        Runtime::install<StoreService>(&SandboxStore::instance());
    }
    return *Runtime::find<StoreService>();
}

SandboxStore& SandboxStore::instance() {
    return Runtime::get<SandboxStore>();
}

std::vector<std::string> SandboxStore::unconfirmedProducts() const {
    std::vector<std::string> ids;
    for (const Json& purchase : list(UNCONFIRMED)) {
        ids.push_back(json::text(json::field(purchase, "productId")).value_or(""));
    }
    return ids;
}

std::vector<std::string> SandboxStore::soldProducts() const {
    std::vector<std::string> ids;
    for (const Json& id : list(SOLD)) {
        ids.push_back(json::text(id).value_or(""));
    }
    return ids;
}

void SandboxStore::init(const std::string& /*key*/, bool /*debug*/) {
    answer([this] { dispatch(StoreEvent::PURCHASE_ENABLED, std::nullopt); });
}

void SandboxStore::getProductsInfo(const std::vector<std::string>& productIds) {
    Json details = Json::object();
    for (const std::string& id : productIds) {
        if (const Product* product = findProduct(id)) {
            details[id] = detailsOf(*product);
        }
    }
    answer([this, text = json::write({{"details", details}})] { dispatch(StoreEvent::PRODUCT_INFO_RECEIVED, text); });
}

void SandboxStore::makePurchase(const std::string& productId) {
    if (_policy == Policy::Ignore) {
        return;
    }
    const Product* product = findProduct(productId);
    if (product && _policy == Policy::Approve) {
        answer([=, this] { sell(productId, product->consumable); });
    } else {
        answer([=, this] { dispatch(StoreEvent::PURCHASE_ERROR, product ? "cancelled" : "unknown product"); });
    }
}

void SandboxStore::removePurchaseFromQueue(const std::string& productId, const std::string& receipt) {
    const Json confirmed{{"productId", productId}, {"receipt", json::parse(receipt).value_or(Json())}};
    if (std::erase(list(UNCONFIRMED).get_ref<Json::array_t&>(), confirmed) > 0) {
        ledger()->flush();
        // Lost to a power cut, the confirmation would deliver the purchase again.
        Storage::instance().hurry();
    }
}

void SandboxStore::restoreTransactions() {
    answer([this] {
        const Json owned = list(OWNED);
        for (const Json& id : owned) {
            dispatch(StoreEvent::TRANSACTION_RESTORED, json::text(id));
        }
        sendUnconfirmed();
    });
}

// Nothing stalls here that a plain restore does not list.
void SandboxStore::restoreWithStalledCheck() {
    restoreTransactions();
}

void SandboxStore::fetchOwnedProducts() {
    answer([this] {
        if (!list(UNCONFIRMED).empty()) {
            sendUnconfirmed();
        }
    });
}

void SandboxStore::answer(const std::function<void()>& send) {
    if (_policy != Policy::Unreachable) {
        MainLoop::instance().after(ANSWER_MS, {this, send});
    }
}

// What the ledger cannot keep would be gone at the next run, unconfirmed as it may be: such a sale is not made.
void SandboxStore::sell(const std::string& productId, bool consumable) {
    const Json before = ledger()->data();
    const std::int64_t sold = toInt64(json::number(ledger()->get(ORDER_COUNT)).value_or(0));
    const std::int64_t order = std::clamp<std::int64_t>(sold, 0, MOST_ORDERS - 1) + 1;
    const Json purchase{{"productId", productId}, {"receipt", {{"orderId", fmt::format("sandbox-{}", order)}}}};
    ledger()->set(ORDER_COUNT, order);
    list(SOLD).push_back(productId);
    list(UNCONFIRMED).push_back(purchase);
    if (Json& owned = list(OWNED); !consumable && std::find(owned.begin(), owned.end(), productId) == owned.end()) {
        owned.push_back(productId);
    }
    if (!ledger()->flush()) {
        ledger()->data() = before;
        dispatch(StoreEvent::PURCHASE_ERROR, "the sale cannot be recorded");
        return;
    }
    dispatch(StoreEvent::PURCHASE_SUCCESSFUL, json::write(purchase));
}

void SandboxStore::sendUnconfirmed() {
    dispatch(StoreEvent::RESTORE_INFO_RECEIVED, json::write({{"purchases", list(UNCONFIRMED)}}));
}

}
