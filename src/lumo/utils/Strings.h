#pragma once

#include <string>
#include <string_view>

namespace quarrow::inline lumo {

/// Exactly `numChars` characters: the text is filled up, or cut, on the left or on the right.
std::string pad(std::string_view text, std::size_t numChars, char filler = ' ', bool left = false);

/// Without the blanks and tabs at either end; line breaks stay.
std::string trim(std::string_view text);

namespace Algo {

/// Without a single final dot. An ellipsis, and a dot on its own, stay.
std::string removeEndOfStringDot(std::string_view text);

}

}
