#include "domain/store/CreditedOrders.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

constexpr std::uint64_t FNV_OFFSET = 0xcbf29ce484222325;
constexpr std::uint64_t FNV_PRIME = 0x100000001b3;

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
    return std::ranges::count(_orders, digestOf(order)) > 0;
}

void CreditedOrders::add(const StorePurchase& order) {
    if (has(order)) {
        return;
    }
    _orders.push_back(digestOf(order));
    while (_orders.size() > MOST_KEPT) {
        _orders.pop_front();
    }
    save();
}

void CreditedOrders::fromObject(const Json& record) {
    _orders.clear();
    if (!record.is_array()) {
        return;
    }
    for (const Json& digest : record) {
        if (auto text = json::text(digest); text && _orders.size() < MOST_KEPT) {
            _orders.push_back(std::move(*text));
        }
    }
}

Json CreditedOrders::toObject() const {
    return Json(std::vector(_orders.begin(), _orders.end()));
}

}
