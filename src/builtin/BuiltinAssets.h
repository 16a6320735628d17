#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quarrow {

/// A file that is built into the program, such as "splash.png" (docs/content.md lists them). Empty if there is none.
std::span<const std::uint8_t> builtinAsset(std::string_view name);

/// In alphabetical order.
std::vector<std::string_view> builtinAssetNames();

}
