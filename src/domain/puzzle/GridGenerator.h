#pragma once

#include "domain/puzzle/GridInfo.h"
#include "domain/puzzle/ReferenceGrid.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace quarrow::inline domain {

/// One channel of a picture, in row-major order.
struct NoiseBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;
};

/// The red channel of a noise picture whose features span `scale` of its width and height.
[[nodiscard]] NoiseBitmap bitmapFromPerlinNoise(int width, int height, std::int32_t seed, double scale);

/// Fills the `count` darkest pixels, ties going to the first in reading order; none if there are fewer pixels.
[[nodiscard]] ReferenceGrid fromBitmapDataHistogram(const NoiseBitmap& bitmap, int count);

struct RatedGrid {
    ReferenceGrid grid;
    GridInfo info;
};

/// Cuts solutions out of noise and picks one that line logic solves, near a target difficulty.
struct GridGenerator {
    struct Outcome {
        RatedGrid best;
        int tries = 0;
        int validCount = 0;
    };

    int width = 0;
    int height = 0;
    double scale = 0;
    int filledCells = 0;
    int difficulty = 0;
    /// Whether a valid candidate has to be solved by line logic.
    bool solvable = true;
    /// Its prefilled cells are merged into every candidate.
    std::optional<ReferenceGrid> gridTemplate;

    /// How far from a target difficulty a candidate may lie and still be accepted.
    [[nodiscard]] static int diffBound(int target);

    [[nodiscard]] RatedGrid candidate(std::int32_t seed) const;
    /// Stops at the first accepted candidate; failing that it keeps the closest, a valid one if there was any.
    [[nodiscard]] Outcome generate(int maxTries, const std::function<std::int32_t(int attempt)>& seedOf) const;
};

}
