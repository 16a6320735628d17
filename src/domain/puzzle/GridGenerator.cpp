/*
 * Makes grids out of noise and keeps the one whose difficulty comes closest to the target. For
 * each try generate() gets a seed, and candidate() turns it into noise, fills the cells with the
 * lowest values, applies the template if there is one and rates the result. The search ends with
 * an acceptable candidate or when the tries run out.
 */
#include "domain/puzzle/GridGenerator.h"

#include "domain/puzzle/DifficultyComputer.h"
#include "platform/noise/Noise.h"

#include <cstdlib>
#include <utility>

namespace quarrow::inline domain {

NoiseBitmap bitmapFromPerlinNoise(int width, int height, std::int32_t seed, double scale) {
    return {width, height, perlinNoise({width, height, width * scale, height * scale, seed}, NoiseChannel::Red)};
}

ReferenceGrid fromBitmapDataHistogram(const NoiseBitmap& bitmap, int count) {
    // Without this check the loop below would run past the last bin.
    if (count > std::ssize(bitmap.values)) {
        return {bitmap.width, bitmap.height};
    }

    const auto bins = histogram(bitmap.values);
    std::size_t cut = 0;
    int quota = count;
    // With bins of 3, 4 and 5 cells and a count of 5, this stops at bin 1 with a quota of 2. All
    // cells of value 0 and the first two of value 1 are then filled.
    while (bins.at(cut) < quota) {
        quota -= bins.at(cut++);
    }

    std::vector<CellCode> states;
    states.reserve(bitmap.values.size());
    for (const std::size_t value : bitmap.values) {
        const bool filled = value < cut || (value == cut && --quota >= 0);
        states.push_back(filled ? Grid::PLAIN : Grid::EMPTY);
    }
    return {bitmap.width, bitmap.height, std::move(states)};
}

// A target of 100 allows a distance of 18, and one of 50 allows 9.
int GridGenerator::diffBound(int target) {
    if (target > 70) {
        return static_cast<int>(target * 0.15 + 3);
    }
    return target > 30 ? static_cast<int>(target * 0.2 - 1) : 5;
}

RatedGrid GridGenerator::candidate(std::int32_t seed) const {
    ReferenceGrid grid = fromBitmapDataHistogram(bitmapFromPerlinNoise(width, height, seed, scale), filledCells);
    if (gridTemplate) {
        grid = gridTemplate->createGridWithPrefill(grid);
    }
    const GridInfo info = DifficultyComputer::compute(grid);
    return {std::move(grid), info};
}

GridGenerator::Outcome GridGenerator::generate(int maxTries, const std::function<std::int32_t(int)>& seedOf) const {
    /// Lower is better: any valid candidate comes before any invalid one.
    struct Rank {
        // Comparison follows the order of declaration, so this member has to stay first.
        bool invalid;
        std::int64_t distance;
        auto operator<=>(const Rank&) const = default;
    };
    const Rank acceptable{false, diffBound(difficulty)};

    Outcome outcome{.best = {{width, height}, {}}};
    std::optional<Rank> best;
    do {
        RatedGrid rated = candidate(seedOf(outcome.tries++));
        const bool valid = rated.grid.countFullBlocs() > 0 && (!solvable || rated.info.remaining == 0);
        outcome.validCount += valid ? 1 : 0;
        const Rank rank{!valid, std::abs(std::int64_t{difficulty} - rated.info.difficulty)};
        // Only a strictly better candidate replaces the best, so the earliest of equals stays.
        if (!best || rank < *best) {
            best = rank;
            outcome.best = std::move(rated);
        }
    } while (outcome.tries<maxTries&& * best> acceptable);
    return outcome;
}

}
