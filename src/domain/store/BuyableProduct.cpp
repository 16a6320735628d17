/*
 * Takes one product through a purchase: buying is handed to the BuyController, and the outcomes
 * reported back are sent on as events to the product's listeners. The receipt of a store purchase
 * is kept from before the success event until the purchase is confirmed. The code also reads item
 * numbers out of product ids and takes prices and texts from the store's answer.
 */
#include "domain/store/BuyableProduct.h"

#include "domain/store/BuyController.h"
#include "lumo/context/TamselConfig.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

constexpr double MICROS_PER_UNIT = 1'000'000;
constexpr std::string_view ITEM_ID_SEPARATOR = "_";
constexpr std::string_view ITEM_ID_WORD = "product";

int leadingInteger(std::string_view text) {
    return static_cast<int>(parseLeadingInteger(text).value_or(0));
}

// A missing or zero value falls back to the micros, so 1990000 becomes 1.99. With neither, the
// result is NaN, which compares unequal even to itself.
double priceValueOf(const Json& details) {
    if (const double value = json::number(json::field(details, "value")).value_or(0); value != 0) {
        return value;
    }
    const auto micros = json::number(json::field(details, "price_amount_micros"));
    return micros.value_or(std::numeric_limits<double>::quiet_NaN()) / MICROS_PER_UNIT;
}

}

// The number after the last separator counts, so an id ending in "_12" gives 12. Without a
// separator, canvas throws, while elsewhere "product7" gives 7.
int BuyableProduct::baseItemId() const {
    if (hasBaseItemId()) {
        return leadingInteger(_productId.substr(_productId.rfind(ITEM_ID_SEPARATOR) + ITEM_ID_SEPARATOR.size()));
    }
    if (TamselConfig::instance().isCanvas()) {
        throw std::logic_error("Attempting to access item id on an item family identifier!");
    }
    if (!containsText(_productId, ITEM_ID_WORD)) {
        throw std::logic_error("unable to parse mobile productId:" + _productId);
    }
    return leadingInteger(_productId.substr(_productId.find(ITEM_ID_WORD) + ITEM_ID_WORD.size()));
}

bool BuyableProduct::hasBaseItemId() const {
    return containsText(_productId, ITEM_ID_SEPARATOR);
}

int BuyableProduct::displayAmountInt() const {
    return leadingInteger(displayAmount.value_or(""));
}

Json BuyableProduct::receiptObj() const {
    return json::parse(_receipt.value_or("")).value_or(nullptr);
}

void BuyableProduct::buy() {
    dispatch(PENDING_BUY);
    BuyController::instance().buy(this);
}

void BuyableProduct::buyVerified(const SaleAnswer& answer) {
    dispatch(BUY_SUCCESSFUL, answer);
}

void BuyableProduct::buyProcessed() {
    // Dropping the receipt makes a second call do nothing. It goes only after confirmBuy, which is
    // handed the product with its receipt still in place.
    if (_receipt && BuyController::statics().ProcessPayments) {
        BuyController::instance().confirmBuy(*this);
        _receipt.reset();
    }
}

void BuyableProduct::buyInitiated() {
    dispatch(BUY_INITIATED);
}

void BuyableProduct::buySuccessful(const std::optional<StorePurchase>& purchase, const SaleAnswer& answer) {
    // Stored before the event goes out, so that listeners can already read the receipt.
    if (purchase && purchase->productId == _productId) {
        _receipt = purchase->receipt;
    }
    if (purchase || TamselConfig::instance().isCanvas()) {
        buyVerified(answer);
    }
}

bool BuyableProduct::productInfoReceived(const Json& answer) {
    const Json& details = json::field(json::field(answer, "details"), _productId);
    if (!details.is_object()) {
        return false;
    }
    price = json::text(json::field(details, "price"));
    priceValue = priceValueOf(details);
    currencyCode = json::text(json::field(details, "price_currency_code")).value_or("");
    description = json::text(json::field(details, "description")).value_or("");
    title = json::text(json::field(details, "title")).value_or("");
    _infoReceived = true;
    // Sent last, so that listeners find the new price and texts.
    dispatch(INFO_RECEIVED);
    return true;
}

}
