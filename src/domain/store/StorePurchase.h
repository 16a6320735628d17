#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>

namespace quarrow::inline domain {

/// A paid purchase, as the store reports it.
struct StorePurchase {
    /// None for anything but a record that names its product.
    static std::optional<StorePurchase> fromObject(const Json& record);

    std::string productId;
    /// JSON text.
    std::string receipt;
    /// The tag that the game asked for the purchase with, as the store hands it back; empty for none.
    std::string tag;

    /// An order is its product and its receipt.
    bool operator==(const StorePurchase& other) const {
        return productId == other.productId && receipt == other.receipt;
    }
};

}
