#pragma once

#include <string>

namespace quarrow::inline domain {

/// The item id that stands for all the goods of a type.
inline constexpr int FAMILY_ITEM_ID = -1;

/// The product id of a good sold for gems, such as "7_15". Once a type has been asked for with FAMILY_ITEM_ID, all its
/// goods share one id for the rest of the run: the type alone.
std::string createProductId(int virtualGoodType, int itemId);

}
