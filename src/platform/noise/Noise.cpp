/*
 * Makes repeatable noise from a seed, and counts byte values. For gradient noise, the seed and
 * channel become a key, each axis is sampled once, and each pixel combines its column and row
 * samples. The bitmap noise instead draws its pixels one after another from a running state. Both
 * depend on the same mixing function, so a change to its constants changes the pictures that
 * existing seeds give.
 */
#include "platform/noise/Noise.h"

#include <algorithm>
#include <cmath>

namespace quarrow::inline platform {
namespace {

constexpr std::uint64_t GOLDEN_STEP = 0x9E3779B97F4A7C15;
/// Unit gradients give at most ±√½, which this stretches over a byte.
constexpr double BYTE_GAIN = 180.3;
constexpr double SMALLEST_BASE = 1e-6;

struct Gradient {
    double x;
    double y;
};

// Written out, because sines may differ in their last bit between machines.
constexpr std::array<Gradient, 16> GRADIENTS{{
    {0.9808, 0.1951},
    {0.8315, 0.5556},
    {0.5556, 0.8315},
    {0.1951, 0.9808},
    {-0.1951, 0.9808},
    {-0.5556, 0.8315},
    {-0.8315, 0.5556},
    {-0.9808, 0.1951},
    {-0.9808, -0.1951},
    {-0.8315, -0.5556},
    {-0.5556, -0.8315},
    {-0.1951, -0.9808},
    {0.1951, -0.9808},
    {0.5556, -0.8315},
    {0.8315, -0.5556},
    {0.9808, -0.1951},
}};

// Unsigned overflow wraps by definition, so the result is the same on each machine. Each step can
// be undone, so different inputs never collide.
constexpr std::uint64_t scramble(std::uint64_t value) {
    value += GOLDEN_STEP;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
    return value ^ (value >> 31);
}

// A negative side counts as 0 and gives an empty buffer. Widening before the product keeps 70000
// by 70000 from overflowing an int.
std::size_t pixelCount(int width, int height) {
    return static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0));
}

/// Where a pixel lies along one axis of the lattice.
struct AxisSample {
    std::uint64_t cell;
    double offset;
    double weight;
};

/// Gradient noise is zero on the lattice, so the first pixel starts somewhere in the middle half of its cell.
std::vector<AxisSample> sampleAxis(int pixels, double base, std::uint64_t key) {
    // Zero, negative, tiny and NaN sizes all fail the comparison and become one pixel per cell.
    const double cellSize = base >= SMALLEST_BASE ? base : 1;
    // The low 16 bits add from 0 to just under 0.5.
    const double start = 0.25 + static_cast<double>(key & 0xFFFF) / 0x20000;
    std::vector<AxisSample> samples;
    for (int pixel = 0; pixel < pixels; ++pixel) {
        // With start 0.25 and cell size 4, pixel 5 lies at 1.5: cell 1, offset 0.5, weight 0.5.
        // The weight curve is flat at both ends of a cell, so neighbouring cells join without a
        // crease.
        const double position = start + pixel / cellSize;
        const double cell = std::floor(position);
        const double t = position - cell;
        samples.push_back({static_cast<std::uint64_t>(cell), t, t * t * t * (t * (t * 6 - 15) + 10)});
    }
    return samples;
}

double noiseAt(std::uint64_t key, const AxisSample& x, const AxisSample& y) {
    const auto corner = [&](unsigned right, unsigned down) {
        // The top four bits pick one of the 16 gradients. Cells that share a corner compute the
        // same index for it, which keeps the noise continuous; the shift keeps column 1, row 2
        // apart from column 2, row 1.
        const Gradient& gradient = GRADIENTS[scramble(key ^ (x.cell + right) ^ ((y.cell + down) << 32)) >> 60];
        return gradient.x * (x.offset - right) + gradient.y * (y.offset - down);
    };
    const auto blend = [](double from, double to, double weight) { return from + (to - from) * weight; };
    return blend(blend(corner(0, 0), corner(1, 0), x.weight), blend(corner(0, 1), corner(1, 1), x.weight), y.weight);
}

}

std::vector<std::uint8_t> perlinNoise(const PerlinSettings& settings, NoiseChannel channel) {
    std::vector<std::uint8_t> values(pixelCount(settings.width, settings.height), 255);
    if (channel == NoiseChannel::Alpha) {
        return values;
    }
    // The cast to 32 bits keeps a negative seed from spreading its sign into the channel's bits.
    const std::uint64_t key =
        scramble(static_cast<std::uint32_t>(settings.seed) | (static_cast<std::uint64_t>(channel) << 32));
    const auto columns = sampleAxis(settings.width, settings.baseWidth, key);
    auto value = values.begin();
    // Other bits of the key give the rows a start of their own.
    for (const AxisSample& row : sampleAxis(settings.height, settings.baseHeight, key >> 16)) {
        for (const AxisSample& column : columns) {
            *value++ = static_cast<std::uint8_t>(std::clamp(128 + noiseAt(key, column, row) * BYTE_GAIN, 0.0, 255.0));
        }
    }
    return values;
}

std::vector<std::uint32_t> bitmapNoise(int width, int height, std::uint32_t seed) {
    std::vector<std::uint32_t> pixels(pixelCount(width, height));
    std::uint64_t state = scramble(seed);
    for (std::uint32_t& pixel : pixels) {
        state += GOLDEN_STEP;
        // Taking the upper half fills the whole pixel with noise, its highest byte included.
        pixel = static_cast<std::uint32_t>(scramble(state) >> 32);
    }
    return pixels;
}

std::array<int, 256> histogram(std::span<const std::uint8_t> channel) {
    std::array<int, 256> bins{};
    for (const std::uint8_t value : channel) {
        ++bins[value];
    }
    return bins;
}

}
