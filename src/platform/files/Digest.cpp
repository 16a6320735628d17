/*
 * Hashes the text with MD5Data, which writes the digits and a closing null into a local array.
 */
#include "platform/files/Digest.h"

#include <md5.h>

#include <array>
#include <cstdint>

namespace quarrow::inline platform {

std::string md5Hex(std::string_view text) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), digits.data());
}

}
