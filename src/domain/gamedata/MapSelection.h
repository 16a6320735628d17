#pragma once

#include "platform/core/Json.h"

#include <array>

namespace quarrow::inline domain {

/// A map whose content is played under another map's id and order.
struct MapSubstitution {
    int replaced;
    int substitute;
};

inline constexpr std::array<MapSubstitution, 3> MAP_SUBSTITUTIONS{{{30, 111}, {31, 107}, {34, 108}}};

/// Prepares the maps of a game data file for this edition: applies the substitutions, then drops the maps whose order
/// lies beyond their season.
void selectMaps(Json& file);

}
