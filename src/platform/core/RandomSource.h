#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace quarrow::inline platform {

/// The source of every unseeded random draw. Tests install one with a fixed seed, or a subclass with scripted values.
class RandomSource {
public:
    static RandomSource& instance();

    /// Seeded by the system.
    RandomSource();
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}
    virtual ~RandomSource() = default;

    /// A number in [0, 1).
    virtual double next();

    /// A number in [low, high).
    double between(double low, double high) { return low + next() * (high - low); }

    /// An integer in [0, count).
    int below(int count) { return static_cast<int>(next() * count); }

    template <class Range>
    void shuffle(Range& range) {
        for (int remaining = static_cast<int>(std::size(range)); remaining > 1; --remaining) {
            std::swap(range[remaining - 1], range[below(remaining)]);
        }
    }

private:
    std::uint64_t _state;
};

/// A number in [0, 1) from the RandomSource.
inline double randomUnit() {
    return RandomSource::instance().next();
}

}
