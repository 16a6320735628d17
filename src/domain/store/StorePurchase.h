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

    bool operator==(const StorePurchase&) const = default;
};

}
