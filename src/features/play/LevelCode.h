#pragma once

#include <string>

namespace quarrow::inline features {

/// Where a won step stands, as the marketing events name it.
struct LevelPlace {
    bool bonusPage = false;
    bool legendary = false;
    int seasonIndex = 0;
    int mapIndex = 0;
    int stepIndex = 0;
};

/// "B0M01E03S15": a map (0) or a bonus page (1), the main (M) or legendary (L) quest, then the season, the map and
/// the step counted from 1, each of at least two digits.
std::string levelCode(const LevelPlace& place);

}
