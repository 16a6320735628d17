#pragma once

#include "features/gallery/TreasureFrame.h"

#include <variant>

namespace quarrow::inline features {

/// A map with the treasures found on it.
struct MapSlot {
    std::string mapLabel;
    std::string thumbPath;
    std::vector<FoundTreasure> treasures;
    /// A locked map shows no frames.
    bool locked = false;
    /// Of the whole season.
    int owned = 0;
    int total = 0;
};

/// The slot after the last map, while the season has maps to come.
struct ComingSoonSlot {};

/// The slot after the last map of a whole season.
struct NextSeasonSlot {
    enum class State { ComingSoon, Locked, Available };
    State state;
};

using GallerySlot = std::variant<MapSlot, ComingSoonSlot, NextSeasonSlot>;

}
