#pragma once

#include <array>
#include <cstdint>

namespace quarrow::inline platform {

/// A colour written 0xRRGGBB.
using Rgb = std::uint32_t;
/// A colour with its opacity, written 0xAARRGGBB; the channels are not multiplied by the opacity.
using Argb = std::uint32_t;

/// Scales and shifts each channel: `channel × multiplier + offset`, with offsets from -255 to 255.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    /// Moves every colour towards `color`: not at all at 0, wholly at 1.
    static ColorTransform tint(Rgb color, double amount = 1);

    /// This transform followed by `next`.
    ColorTransform then(const ColorTransform& next) const;
    bool isIdentity() const { return *this == ColorTransform{}; }

    bool operator==(const ColorTransform&) const = default;
};

/// Four rows (red, green, blue and alpha out), each with the weights of the four channels and an offset up to 255.
struct ColorMatrix {
    static constexpr std::size_t ROWS = 4;
    static constexpr std::size_t COLUMNS = 5;

    std::array<double, ROWS * COLUMNS> values{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    static ColorMatrix of(const ColorTransform& transform);
    /// From -1 (black) to 1 (white).
    static ColorMatrix brightness(double amount);
    /// From -1 (flat grey) upwards.
    static ColorMatrix contrast(double amount);
    /// -1 gives shades of grey, 0 changes nothing.
    static ColorMatrix saturation(double amount);
    static ColorMatrix inversion();

    /// This matrix followed by `next`.
    ColorMatrix then(const ColorMatrix& next) const;
    double at(std::size_t row, std::size_t column) const { return values[row * COLUMNS + column]; }

    bool operator==(const ColorMatrix&) const = default;
};

constexpr int redOf(Argb color) {
    return static_cast<int>(color >> 16 & 0xFF);
}

constexpr int greenOf(Argb color) {
    return static_cast<int>(color >> 8 & 0xFF);
}

constexpr int blueOf(Argb color) {
    return static_cast<int>(color & 0xFF);
}

constexpr int alphaOf(Argb color) {
    return static_cast<int>(color >> 24);
}

/// `color` at an opacity from 0 to 1.
Argb withAlpha(Rgb color, double alpha);

}
