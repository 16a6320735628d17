/*
 * Looks up a low, average or high probability in one constant table, keyed by quest kind, season
 * and grid width. The public methods differ just in the row they point lookUp at, through a
 * pointer to member. Nothing is kept between calls, and an input outside the table gives an empty
 * optional.
 */
#include "domain/tuning/GridSubstitutionHelper.h"

#include <array>

namespace quarrow::inline domain {
namespace {

constexpr int WIDTH_STEP = 5;

/// By width: 5, 10, 15 and 20.
using Row = std::array<double, 4>;

struct SeasonProba {
    bool legendary;
    int seasonId;
    Row high;
    Row avg;
    Row low;
};

constexpr std::array<SeasonProba, 4> BOX_PROBA{{
    {false, 1, {1, 1, 1, 1}, {0.45, 0.5, 0.6, 0.7}, {0.18, 0.2, 0.22, 0.24}},
    {false, 2, {0.5, 0.55, 0.66, 0.77}, {0.27, 0.3, 0.36, 0.42}, {0.14, 0.15, 0.17, 0.18}},
    {true, 1, {1, 1, 1, 1}, {0.36, 0.4, 0.48, 0.56}, {0.16, 0.18, 0.2, 0.22}},
    {true, 2, {0.41, 0.45, 0.54, 0.63}, {0.23, 0.25, 0.3, 0.35}, {0.12, 0.13, 0.14, 0.16}},
}};

std::optional<double> lookUp(Row SeasonProba::*row, int gridSize, int seasonId, bool isLegendary) {
    // A width of 15 gives column 2, so the low value for season 1 outside the legendary quest is
    // 0.22. Width 0 gives -1, which the unsigned cast turns into a huge number that fails the
    // bound check below, as do negative widths.
    const auto column = static_cast<std::size_t>(gridSize / WIDTH_STEP - 1);
    // The division truncates, so without the remainder test a width of 12 would be read as 10.
    if (gridSize % WIDTH_STEP != 0 || column >= Row().size()) {
        return std::nullopt;
    }
    for (const SeasonProba& season : BOX_PROBA) {
        if (season.legendary == isLegendary && season.seasonId == seasonId) {
            return (season.*row)[column];
        }
    }
    return std::nullopt;
}

}

std::optional<double> GridSubstitutionHelper::getLowProba(int gridSize, int seasonId, bool isLegendary) {
    return lookUp(&SeasonProba::low, gridSize, seasonId, isLegendary);
}

std::optional<double> GridSubstitutionHelper::getAvgProba(int gridSize, int seasonId, bool isLegendary) {
    return lookUp(&SeasonProba::avg, gridSize, seasonId, isLegendary);
}

std::optional<double> GridSubstitutionHelper::getHighProba(int gridSize, int seasonId, bool isLegendary) {
    return lookUp(&SeasonProba::high, gridSize, seasonId, isLegendary);
}

}
