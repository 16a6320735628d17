#pragma once

#include "platform/core/Json.h"

#include <string_view>

namespace quarrow::inline domain {

/// The built-in table of the products that are sold for money.
namespace InAppData {

inline constexpr std::string_view FIELD = "mobile_product_data";
inline constexpr std::string_view NO_ADS_ID = "no_ad_1";
inline constexpr std::string_view PHONE_NO_ADS_ID = "no_ads_1";

/// The shared table: under FIELD, a list of rows for each platform and layout.
const Json& data();
/// Takes a product off one of those lists for the rest of the run.
void removeProduct(std::string_view list, std::string_view productId);

}

}
