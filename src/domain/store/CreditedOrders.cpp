#include "domain/store/CreditedOrders.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

constexpr std::uint64_t FNV_OFFSET = 0xcbf29ce484222325;
constexpr std::uint64_t FNV_PRIME = 0x100000001b3;
constexpr const char* CONFIRMED = "confirmed";

/// FNV-1a of the product and the receipt, in hexadecimal.
std::string digestOf(const StorePurchase& order) {
    std::uint64_t hash = FNV_OFFSET;
    for (const std::string_view part :
         {std::string_view(order.productId), std::string_view("\n"), std::string_view(order.receipt)}) {
        for (const char byte : part) {
            hash = (hash ^ static_cast<unsigned char>(byte)) * FNV_PRIME;
        }
    }
    return fmt::format("{:016x}", hash);
}

}

bool CreditedOrders::has(const StorePurchase& order) const {
    return std::ranges::count(_orders, digestOf(order), &Order::digest) > 0;
}

void CreditedOrders::add(const StorePurchase& order) {
    if (has(order)) {
        return;
    }
    _orders.push_back({digestOf(order)});
    trim();
    save();
}

void CreditedOrders::confirmed(const StorePurchase& order) {
    const auto found = std::ranges::find(_orders, digestOf(order), &Order::digest);
    if (found == _orders.end() || found->confirmed) {
        return;
    }
    found->confirmed = true;
    trim();
    save();
}

void CreditedOrders::trim() {
    for (auto order = _orders.begin(); _orders.size() > MOST_KEPT && order != _orders.end();) {
        order = order->confirmed ? _orders.erase(order) : std::next(order);
    }
}

// An order not yet confirmed is kept as its digest, as every order was before orders were known to be confirmed; one
// that is confirmed as {"confirmed": digest}. The digests of an earlier save are thus read as orders that the store
// may still deliver, which at worst keeps them beyond the most kept.
void CreditedOrders::fromObject(const Json& record) {
    _orders.clear();
    if (!record.is_array()) {
        return;
    }
    for (const Json& entry : record) {
        if (const auto digest = json::text(json::field(entry, CONFIRMED))) {
            _orders.push_back({*digest, true});
        } else if (const auto unconfirmed = json::text(entry)) {
            _orders.push_back({*unconfirmed});
        }
    }
    trim();
}

Json CreditedOrders::toObject() const {
    Json list = Json::array();
    for (const Order& order : _orders) {
        list.push_back(order.confirmed ? Json{{CONFIRMED, order.digest}} : Json(order.digest));
    }
    return list;
}

}
