#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8; lengths and positions count characters. A malformed byte reads as U+FFFD.
namespace quarrow::inline platform::utf8 {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
std::string encode(char32_t character);

std::size_t length(std::string_view text);

/// Up to `count` characters from `first` on; empty when the text is shorter than that.
std::string slice(std::string_view text, std::size_t first, std::size_t count = std::string::npos);

}
