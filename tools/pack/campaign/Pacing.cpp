/*
 * Turns a step's place in the campaign into a hardness, a hardness into the settings of a random
 * grid, and a difficulty score into seconds. The score of a random grid is not given by a formula
 * but measured on samples, and RecipeBook keeps it for each combination of shape, scale and filled
 * cells.
 */
#include "pack/campaign/Pacing.h"

#include "domain/gamedata/BoSaga.h"
#include "domain/puzzle/GridGenerator.h"

#include <algorithm>
#include <array>

namespace quarrow::pack {
namespace {

// at(0) is first and at(1) is last. The last may be the smaller one, for values that fall as the
// share grows.
struct Range {
    double first;
    double last;

    double at(double share) const { return first + (last - first) * share; }
};

constexpr int MAPS_PER_QUEST = 24;
constexpr Range MAIN_HARDNESS{0, 0.75};
constexpr Range LEGENDARY_HARDNESS{0.4, 1};

/// The size of the noise's features in cells, from easiest to hardest, on the smallest and on the largest grids.
constexpr Range SMALL_GRID_FEATURES{3.0, 1.7};
constexpr Range LARGE_GRID_FEATURES{5.6, 3.0};
constexpr Range GRID_SIDES{5, 20};
/// The share of filled cells: the fewer there are, the less the runs overlap.
constexpr Range DENSITY{0.63, 0.54};
constexpr std::array DENSITY_VARIANTS{-0.02, 0.0, 0.02};

constexpr int HARDNESS_GRADES = 12;
constexpr int MEASURED_GRIDS = 15;
constexpr int MAX_MEASURING_TRIES = 90;

/// Seconds are FIXED + FACTOR × difficulty ^ GROWTH, as each deduction takes longer to find on a larger grid.
constexpr double FIXED_SECONDS = 20;
constexpr double SECONDS_FACTOR = 0.75;
constexpr double SECONDS_GROWTH = 1.15;
constexpr double TIME_LIMIT_SLACK = 1.2;
constexpr int SECONDS_ROUNDING = 5;

// Rounds up to a multiple of five: 21 gives 25, and 20 stays 20.
int roundedSeconds(double seconds) {
    return static_cast<int>(std::ceil(seconds / SECONDS_ROUNDING)) * SECONDS_ROUNDING;
}

// Tries the seeds from 0 up and scores the grids that line logic solves completely. Of 15 sorted
// scores the eighth is the median; 90 tries that bring fewer than 15 throw.
int medianDifficulty(const GridGenerator& generator) {
    std::vector<int> scores;
    for (int seed = 0; seed < MAX_MEASURING_TRIES && std::ssize(scores) < MEASURED_GRIDS; ++seed) {
        if (const GridInfo info = generator.candidate(seed).info; info.remaining == 0) {
            scores.push_back(info.difficulty);
        }
    }
    if (std::ssize(scores) < MEASURED_GRIDS) {
        throw std::runtime_error("line logic solves too few random grids of width " + std::to_string(generator.width) +
                                 " at scale " + std::to_string(generator.scale));
    }
    std::ranges::sort(scores);
    return scores[scores.size() / 2];
}

}

double hardnessOf(const MapPlan& map, std::size_t stepIndex) {
    // Steps count as fractions of a map. The thirteenth map of the main quest starts at 12 / 24,
    // which gives a hardness of 0.375; in the legendary quest it gives 0.7.
    const double mapsDone = map.order - 1 + static_cast<double>(stepIndex) / static_cast<double>(map.steps.size());
    const Range& range = map.sagaId == BoSaga::HARD_SAGA_ID ? LEGENDARY_HARDNESS : MAIN_HARDNESS;
    return range.at(std::min(1.0, mapsDone / MAPS_PER_QUEST));
}

const RandomRecipe& RecipeBook::recipe(GridShape shape, double hardness, int variant) {
    // Rounding to twelfths lets steps of nearly equal hardness share one measurement.
    hardness = std::round(hardness * HARDNESS_GRADES) / HARDNESS_GRADES;
    const double largeness = (shape.width - GRID_SIDES.first) / (GRID_SIDES.last - GRID_SIDES.first);
    const double features = Range{SMALL_GRID_FEATURES.at(hardness), LARGE_GRID_FEATURES.at(hardness)}.at(largeness);
    const double density =
        DENSITY.at(hardness) + DENSITY_VARIANTS[static_cast<std::size_t>(variant) % DENSITY_VARIANTS.size()];
    // A 10x10 grid of hardness 0 has features of about 3.87 cells, hence a scale of 39, and with
    // variant 1 it has 63 filled cells.
    const int scalePercent = static_cast<int>(std::lround(100 * features / shape.width));
    const int filledCells = static_cast<int>(std::lround(density * shape.width * shape.height));

    const auto [entry, isNew] = _measured.try_emplace({shape, scalePercent, filledCells});
    if (isNew) {
        const GridGenerator generator{shape.width, shape.height, scalePercent / 100.0, filledCells};
        entry->second = {scalePercent, filledCells, medianDifficulty(generator)};
    }
    return entry->second;
}

int referenceSeconds(int difficulty) {
    // Difficulty 100 comes to 169.6 seconds and is rounded to 170. Its time limit is 1.2 × 170 =
    // 204, rounded to 205.
    return roundedSeconds(FIXED_SECONDS + SECONDS_FACTOR * std::pow(std::max(difficulty, 0), SECONDS_GROWTH));
}

int timeLimitSeconds(int difficulty) {
    return roundedSeconds(TIME_LIMIT_SLACK * referenceSeconds(difficulty));
}

}
