/*
 * Turns a store's JSON record into a purchase, or into nothing when it yields no product id.
 */
#include "domain/store/StorePurchase.h"

namespace quarrow::inline domain {

std::optional<StorePurchase> StorePurchase::fromObject(const Json& record) {
    const std::string productId = json::text(json::field(record, "productId")).value_or("");
    if (productId.empty()) {
        return std::nullopt;
    }
    // Keeping the receipt as JSON text lets orders be compared as plain strings.
    return StorePurchase{.productId = productId,
                         .receipt = json::write(json::field(record, "receipt")),
                         .tag = json::text(json::field(record, "tag")).value_or("")};
}

}
