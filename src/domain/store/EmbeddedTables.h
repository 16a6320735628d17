#pragma once

#include <string_view>

namespace quarrow::inline domain {

// The files of the data folder beside this header, which the build compiles in.

/// The prices of the goods that are sold for gems.
std::string_view virtualGoodsJson();
/// The calendar of gem sales.
std::string_view promotionsCsv();

}
