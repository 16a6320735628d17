/*
 * Holds one table of relative times for each quest and picks a value by velocity class, then by
 * grid type and timing. The rows must stay in the order of TimeTuning::VelocityClass, since the
 * class number is the row index plus one.
 */
#include "domain/tuning/TimeTuningData.h"

#include <array>

namespace quarrow::inline domain {
namespace {

// Untimed preliminary and treasure grids have no column here, which is why timeTuningData can come
// back empty for a valid class.
struct Ratios {
    double untimedStar;
    double timedPreliminary;
    double timedStar;
    double timedTreasure;
};

/// From the slowest class to the fastest.
using RatioTable = std::array<Ratios, 6>;

constexpr RatioTable MAIN_QUEST{{
    {1.12, 1.23, 1.12, 1.05},
    {1.2, 1.16, 1.2, 1.18},
    {1.08, 1.07, 1.08, 1.06},
    {0.92, 0.92, 0.92, 0.89},
    {0.76, 0.75, 0.76, 0.71},
    {0.58, 0.58, 0.58, 0.55},
}};

constexpr RatioTable LEGENDARY_QUEST{{
    {0.93, 1.05, 0.93, 1.22},
    {1.14, 1.05, 1.14, 1.14},
    {1.09, 1.03, 1.09, 1.07},
    {0.96, 0.98, 0.96, 0.94},
    {0.8, 0.9, 0.8, 0.78},
    {0.68, 0.77, 0.68, 0.61},
}};

}

std::optional<double> timeTuningData(bool legendary, int velocity, bool timed, TunedGridType gridType) {
    const RatioTable& table = legendary ? LEGENDARY_QUEST : MAIN_QUEST;
    // Classes count from 1, so 1 to 6 map to rows 0 to 5; class 3 on a timed treasure grid of the
    // main quest gives 1.06.
    if (velocity < 1 || velocity > std::ssize(table)) {
        return std::nullopt;
    }
    const Ratios& ratios = table[static_cast<std::size_t>(velocity - 1)];
    if (gridType == TunedGridType::Star) {
        return timed ? ratios.timedStar : ratios.untimedStar;
    }
    // Has to follow the star case, which does have an untimed value.
    if (!timed) {
        return std::nullopt;
    }
    return gridType == TunedGridType::Treasure ? ratios.timedTreasure : ratios.timedPreliminary;
}

}
