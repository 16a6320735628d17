/*
 * Builds the bytes of a small asset library from names alone, for tests that need its entries to
 * exist but not to show or play anything in particular.
 */
#pragma once

#include "support/SilentMp3.h"
#include "support/TestLibrary.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace quarrow::inline tests {

inline constexpr std::size_t SMALL_SOUND_BLOCKS = 20;
inline constexpr double SMALL_SOUND_MS = SMALL_SOUND_BLOCKS * MP3_BLOCK_MS;

/// The file of an asset library with empty symbols, and sounds that are silent for SMALL_SOUND_MS.
inline Bytes smallLibrary(const std::vector<std::string>& symbols, const std::vector<std::string>& sounds = {}) {
    const Bytes mp3 = silentMp3(SMALL_SOUND_BLOCKS);
    nlohmann::json description = nlohmann::json::object();
    for (const std::string& name : symbols) {
        description["symbols"][name] = nlohmann::json::object();
    }
    for (const std::string& name : sounds) {
        // Every sound points at the same bytes, from 0 to the end of the one MP3: 20 blocks of 417
        // bytes, 8340 in all.
        description["sounds"][name] = {0, mp3.size()};
    }
    return libraryFile(description.dump(), mp3);
}

}
