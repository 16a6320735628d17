/*
 * Draws by stepping a cursor through a table of noise that is built from the seed when first
 * needed.
 */
#include "lumo/utils/Random.h"

#include "platform/noise/Noise.h"

namespace quarrow::inline lumo {
namespace {

// Together these keep both ends of the 32-bit range strictly inside (0, 1).
constexpr double SQUEEZE = 0.999999999999998;
constexpr double LIFT = 1e-15;
constexpr double LARGEST_CELL = 4294967295.0;

}

double Random::random() {
    if (_table.empty()) {
        _table = bitmapNoise(BUFF_WIDTH, BUFF_HEIGHT, _seed);
    }
    // Steps before reading, so the first draw after reset() uses entry 1, and entry 0 comes up
    // last.
    _cursor = (_cursor + 1) % _table.size();
    return (_table[_cursor] * SQUEEZE + LIFT) / LARGEST_CELL;
}

int Random::weightedRandom(std::span<const double> weights) {
    // Uses up one draw even when there are no weights. With {0.2, 0.5}, a draw of 0.6 gives 1 and
    // one of 0.9 gives 0.
    const double draw = random();
    double sum = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        sum += weights[index];
        if (draw < sum) {
            return static_cast<int>(index);
        }
    }
    return 0;
}

void Random::setSeed(std::uint32_t seed) {
    if (seed != _seed) {
        _seed = seed;
        _table.clear();
    }
}

}
