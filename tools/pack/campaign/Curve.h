#pragma once

#include <string>

namespace quarrow::pack {

/// The campaign's curve as CSV, a line a step of each quest in playing order: its grids, the rated difficulty of its
/// last grid and the time for one star (none for a treasure's step). Read from a game data file, as the game reads it.
std::string campaignCurve(const std::string& gameData);

}
