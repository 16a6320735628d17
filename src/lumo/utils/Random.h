#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quarrow::inline lumo {

/// A seeded generator that gives the same sequence on every run and device: saved bonus progress relies on it.
/// It walks a table of noise, so the sequence repeats after BUFF_WIDTH * BUFF_HEIGHT draws.
class Random {
public:
    static constexpr int BUFF_WIDTH = 1024;
    static constexpr int BUFF_HEIGHT = 20;

    explicit Random(std::uint32_t seed) : _seed(seed) {}

    /// Strictly between 0 and 1.
    double random();
    /// The index whose share of [0, 1) holds the next draw; what the weights leave uncovered falls to index 0.
    int weightedRandom(std::span<const double> weights);
    void reset() { _cursor = 0; }

    [[nodiscard]] std::uint32_t seed() const { return _seed; }
    /// Changes the table but not the position in it.
    void setSeed(std::uint32_t seed);

private:
    std::uint32_t _seed;
    std::size_t _cursor = 0;
    std::vector<std::uint32_t> _table; // Filled at the first draw.
};

}
