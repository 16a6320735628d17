#pragma once

#include <string>
#include <string_view>

// Full Unicode case mapping of UTF-8 texts, the same in every language. The length may change: "ß" becomes "SS".
namespace quarrow::inline platform {

std::string toUpperCase(std::string_view text);
std::string toLowerCase(std::string_view text);

}
