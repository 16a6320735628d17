#pragma once

#include <string>
#include <string_view>

namespace quarrow::inline platform {

/// The MD5 digest of the text's bytes, as 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view text);

}
