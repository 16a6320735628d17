#pragma once

#include "platform/files/Bytes.h"

#include <algorithm>
#include <array>

namespace quarrow::inline tests {

constexpr double MP3_BLOCK_MS = 1152 / 44.1;

/// A valid MP3 file that is silent for that many blocks of MP3_BLOCK_MS.
inline Bytes silentMp3(std::size_t blocks) {
    constexpr std::array<std::uint8_t, 4> HEADER{0xFF, 0xFB, 0x90, 0x00};
    constexpr std::size_t BLOCK_BYTES = 417;
    Bytes file(blocks * BLOCK_BYTES);
    for (std::size_t block = 0; block < blocks; ++block) {
        std::ranges::copy(HEADER, &file[block * BLOCK_BYTES]);
    }
    return file;
}

}
