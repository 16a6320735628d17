/*
 * Plays a store against a ledger in local storage: requests are looked up in a fixed product
 * table, and the answers go out as StoreEvents after ANSWER_MS through the main loop. A purchase
 * goes from makePurchase(), where the policy may drop or hold it, through answerPurchase() to
 * sell(), which writes the order to the ledger before it announces success. The purchase then
 * stays in the unconfirmed list, which the restores send, until removePurchaseFromQueue() gets its
 * receipt.
 */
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
// A cent is 10,000 micros, so 499 cents become 4,990,000.
constexpr std::int64_t MICROS_PER_CENT = 10'000;

/// One article, sold under one id in the tablet layout and another in the phone layout.
struct Product {
    std::string_view tabletId;
    std::string_view phoneId;
    int cents;
    std::string_view title;
    // When false, a sale also enters the owned list, and restoreTransactions() reports the product
    // from then on.
    bool consumable = true;
};

// The size must grow with the list: too many entries do not compile, and too few leave blank
// products at the end.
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

// The result points into the constant table, so it stays valid for the whole run and may be kept
// by a delayed answer. Null means an unknown id.
const Product* findProduct(std::string_view id) {
    const auto found = std::ranges::find_if(
        PRODUCTS, [&](const Product& product) { return id == product.tabletId || id == product.phoneId; });
    return found == PRODUCTS.end() ? nullptr : &*found;
}

Ref<LocalStore> ledger() {
    return LocalStore::open(LEDGER);
}

// Gives the ledger's own array, so a change made through it is a change to the ledger. A missing
// entry, or one that is not an array, is first replaced by an empty array; callers may therefore
// iterate and append without a check.
Json& list(const char* name) {
    Json& entries = ledger()->data()[name];
    if (!entries.is_array()) {
        entries = Json::array();
    }
    return entries;
}

// For 499 cents the price is "$4.99" and the value 4.99; the two-digit padding turns 400 cents
// into "$4.00" rather than "$4.0".
Json detailsOf(const Product& product) {
    return {{"price", fmt::format("${}.{:02}", product.cents / CENTS_PER_DOLLAR, product.cents % CENTS_PER_DOLLAR)},
            {"value", static_cast<double>(product.cents) / CENTS_PER_DOLLAR},
            {"price_amount_micros", product.cents * MICROS_PER_CENT},
            {"price_currency_code", "USD"},
            {"title", product.title},
            {"description", "Sandbox purchase: no money is taken."}};
}

/// A refusal names the purchase that it answers.
std::string refusalOf(const std::string& productId, const std::string& tag, std::string_view reason) {
    return json::write({{"productId", productId}, {"tag", tag}, {"reason", reason}});
}

}

StoreService& StoreService::instance() {
    // The sandbox is installed only when the Runtime holds no store yet, so a store installed
    // before this call is kept.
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
        // A damaged entry gives an empty id instead of being left out, so the result has one id
        // for each purchase.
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
            // The key is the id as it was asked for, tablet or phone. Unknown ids are left out
            // without an error.
            details[id] = detailsOf(*product);
        }
    }
    answer([this, text = json::write({{"details", details}})] { dispatch(StoreEvent::PRODUCT_INFO_RECEIVED, text); });
}

void SandboxStore::makePurchase(const std::string& productId, const std::string& tag) {
    if (_policy == Policy::Ignore) {
        return;
    }
    if (_policy == Policy::Hold) {
        _held.push_back({productId, tag});
        return;
    }
    // Cancel and Unreachable get here too: Cancel becomes a refusal, while under Unreachable
    // answer() drops whatever would be sent.
    answerPurchase({productId, tag}, _policy == Policy::Approve);
}

bool SandboxStore::answerHeld(bool approve, bool newest) {
    if (_held.empty()) {
        return false;
    }
    const auto answered = newest ? std::prev(_held.end()) : _held.begin();
    // Copied before erase(), which destroys the element that the iterator points to.
    const Asked asked = *answered;
    _held.erase(answered);
    answerPurchase(asked, approve);
    return true;
}

std::vector<std::string> SandboxStore::heldProducts() const {
    std::vector<std::string> ids;
    std::ranges::transform(_held, std::back_inserter(ids), &Asked::productId);
    return ids;
}

// A sale needs both a known product and approval. A known product that is refused gets
// "cancelled"; an unknown one gets "unknown product" even when approved.
void SandboxStore::answerPurchase(const Asked& asked, bool approve) {
    const Product* product = findProduct(asked.productId);
    if (product && approve) {
        // The request is captured by value because the caller's copy is gone when this runs. The
        // ledger changes only then, not when the purchase is asked for.
        answer([=, this] { sell(asked, product->consumable); });
        return;
    }
    answer([this, text = refusalOf(asked.productId, asked.tag, product ? "cancelled" : "unknown product")] {
        dispatch(StoreEvent::PURCHASE_ERROR, text);
    });
}

void SandboxStore::removePurchaseFromQueue(const std::string& productId, const std::string& receipt) {
    // Receipts are compared as parsed JSON, so spacing in the text does not matter. Text that does
    // not parse becomes null, which matches no receipt that sell() writes, as those are objects.
    const Json confirmedReceipt = json::parse(receipt).value_or(Json());
    const auto isConfirmed = [&](const Json& purchase) {
        // The id alone is not enough: one product may wait twice, as orders sandbox-1 and
        // sandbox-2, and only the named order is confirmed.
        return json::field(purchase, "productId") == productId && json::field(purchase, "receipt") == confirmedReceipt;
    };
    if (std::erase_if(list(UNCONFIRMED).get_ref<Json::array_t&>(), isConfirmed) > 0) {
        ledger()->flush();
        // Lost to a power cut, the confirmation would deliver the purchase again.
        Storage::instance().hurry();
    }
}

void SandboxStore::restoreTransactions() {
    answer([this] {
        // A copy, because listeners run inside the loop and may change the ledger.
        const Json owned = list(OWNED);
        for (const Json& id : owned) {
            dispatch(StoreEvent::TRANSACTION_RESTORED, json::text(id));
        }
        // Sent after the owned products, and even when the list is empty, unlike in
        // fetchOwnedProducts().
        sendUnconfirmed();
    });
}

// Nothing stalls here that a plain restore does not list.
void SandboxStore::restoreWithStalledCheck() {
    restoreTransactions();
}

void SandboxStore::fetchOwnedProducts() {
    answer([this] {
        // Looked up when the answer is due, so a purchase confirmed in the meantime is not listed.
        if (!list(UNCONFIRMED).empty()) {
            sendUnconfirmed();
        }
    });
}

void SandboxStore::answer(const std::function<void()>& send) {
    // The policy counts at the time of the request; a later change does not stop an answer that is
    // already scheduled.
    if (_policy != Policy::Unreachable) {
        MainLoop::instance().after(ANSWER_MS, {this, send});
    }
}

// What the ledger cannot keep would be gone at the next run, unconfirmed as it may be: such a sale is not made.
void SandboxStore::sell(const Asked& asked, bool consumable) {
    const std::string& productId = asked.productId;
    // The whole ledger is copied so that a failed flush can undo the count and all three lists
    // together.
    const Json before = ledger()->data();
    const std::int64_t sold = toInt64(json::number(ledger()->get(ORDER_COUNT)).value_or(0));
    // A missing or negative count gives order 1, and a stored 7 gives 8. Clamping before the
    // addition keeps the result at MOST_ORDERS or below, however large the stored number is.
    const std::int64_t order = std::clamp<std::int64_t>(sold, 0, MOST_ORDERS - 1) + 1;
    Json purchase{{"productId", productId}, {"receipt", {{"orderId", fmt::format("sandbox-{}", order)}}}};
    if (!asked.tag.empty()) {
        purchase["tag"] = asked.tag;
    }
    ledger()->set(ORDER_COUNT, order);
    list(SOLD).push_back(productId);
    list(UNCONFIRMED).push_back(purchase);
    // A product that is already owned is not listed twice, though each sale still counts as an
    // order.
    if (Json& owned = list(OWNED); !consumable && std::find(owned.begin(), owned.end(), productId) == owned.end()) {
        owned.push_back(productId);
    }
    // Success is announced only after the flush, so the game never delivers an order that the
    // ledger failed to write. After a failure the order number is free again.
    if (!ledger()->flush()) {
        ledger()->data() = before;
        dispatch(StoreEvent::PURCHASE_ERROR, refusalOf(asked.productId, asked.tag, "the sale cannot be recorded"));
        return;
    }
    dispatch(StoreEvent::PURCHASE_SUCCESSFUL, json::write(purchase));
}

void SandboxStore::sendUnconfirmed() {
    dispatch(StoreEvent::RESTORE_INFO_RECEIVED, json::write({{"purchases", list(UNCONFIRMED)}}));
}

}
