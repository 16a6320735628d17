#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// Seeded noise. Generated grids and saved bonus progress depend on these exact values: they must never change.
namespace quarrow::inline platform {

enum class NoiseChannel { Red = 1, Green = 2, Blue = 4, Alpha = 8 };

/// One octave of two-dimensional gradient noise.
struct PerlinSettings {
    int width = 0;
    int height = 0;
    /// The size of one noise cell in pixels. A size that is not positive counts as 1.
    double baseWidth = 1;
    double baseHeight = 1;
    std::int32_t seed = 0;
};

/// One channel of the noise picture in row-major order. Each colour has its own noise; the picture is opaque.
std::vector<std::uint8_t> perlinNoise(const PerlinSettings& settings, NoiseChannel channel = NoiseChannel::Red);

/// `width` × `height` ARGB values in row-major order, every channel spread evenly over 0 to 255.
std::vector<std::uint32_t> bitmapNoise(int width, int height, std::uint32_t seed);

/// How often each value from 0 to 255 occurs in a channel.
std::array<int, 256> histogram(std::span<const std::uint8_t> channel);

}
