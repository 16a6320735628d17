#pragma once

#include "domain/gamedata/StaticData.h"

namespace quarrow::inline tests {

/// A small game data file whose ids can be worked out by hand.
///
/// - Maps, in order. Main quest (11): 30 and 31 in season 1, 32 in season 2. Legendary quest (3): 34 in season 1, 35
///   in season 2. In the file 30, 31 and 34 still go by 111, 107 and 108.
/// - A map has fifteen steps. Those at index 2, 5, 8, 11 and 14 are treasure steps, whose item has the step's id; the
///   others give stars at 60, 45 and 33 seconds.
/// - Every step ends on the 5×5 picture SMALL_PICTURE_ID. The step at index 1 first plays the random 5×5 grid
///   SMALL_RANDOM_ID, and the one at index 4 has a time limit of 90 seconds.
/// - The global values, boosters, kits, continues, models, seasons and packs are the shipped ones, but for one life
///   every 600 seconds and the legendary quest opening at level 15.
/// - Bonus grids 194, 437, 504 and 661 are random ones of width 5, 10, 15 and 20. Groups 1 and 2 and world 1 (greece)
///   each hold one 5×5 picture.
Json smallGameData();

/// A ring: the border is filled.
inline constexpr int SMALL_PICTURE_ID = 1;
inline constexpr int SMALL_RANDOM_ID = 2;

constexpr int smallStepId(int mapId, int index) {
    return mapId * 100 + index + 1;
}

/// Each loads StaticData at once, and needs a Runtime in which it has not been loaded yet.
StaticData& loadSmallGameData();
StaticData& loadGameData(const Json& file);
/// The shipped campaign, from the built package.
StaticData& loadRealGameData(const std::string& language = "en");

}
