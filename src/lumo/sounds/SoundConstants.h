#pragma once

#include <map>
#include <string>
#include <string_view>

namespace quarrow::inline lumo {

/// The volume factors of sounds, by name. The default table is the game's.
struct SoundConstants {
    /// The entry of all streamed tracks.
    static constexpr const char* MUSIC = "music";

    std::map<std::string, double, std::less<>> volume{{MUSIC, 0.1}};

    /// 1 for a sound without an entry. Any package in front of the name is ignored.
    double factorOf(std::string_view name) const {
        const auto found = volume.find(name.substr(name.find_last_of(".:") + 1));
        return found == volume.end() ? 1 : found->second;
    }
};

}
