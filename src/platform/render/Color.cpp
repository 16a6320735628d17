/*
 * Builds colour changes and joins two of them into one, either as a multiplier and offset for each
 * channel or as a matrix that can also mix channels. Brightness, contrast and inversion go through
 * a transform that leaves alpha alone, while saturation fills its matrix directly. Transforms and
 * matrices are plain values, and their results are not clamped to 0 to 255 here.
 */
#include "platform/render/Color.h"

#include <algorithm>
#include <cmath>

namespace quarrow::inline platform {
namespace {

constexpr double FULL = 255;
constexpr double MIDDLE = 128;
constexpr std::array LUMA{0.299, 0.587, 0.114};
constexpr std::size_t OFFSET_COLUMN = 4;

ColorMatrix scaleAndShift(double multiplier, double offset) {
    return ColorMatrix::of({multiplier, multiplier, multiplier, 1, offset, offset, offset, 0});
}

}

ColorTransform ColorTransform::tint(Rgb color, double amount) {
    const double kept = 1 - amount;
    return {kept, kept, kept, 1, redOf(color) * amount, greenOf(color) * amount, blueOf(color) * amount, 0};
}

ColorTransform ColorTransform::then(const ColorTransform& next) const {
    // The first offset also passes through the next multiplier: an offset of 10 followed by × 2
    // and + 5 becomes 10 × 2 + 5 = 25.
    return {redMultiplier * next.redMultiplier,
            greenMultiplier * next.greenMultiplier,
            blueMultiplier * next.blueMultiplier,
            alphaMultiplier * next.alphaMultiplier,
            redOffset * next.redMultiplier + next.redOffset,
            greenOffset * next.greenMultiplier + next.greenOffset,
            blueOffset * next.blueMultiplier + next.blueOffset,
            alphaOffset * next.alphaMultiplier + next.alphaOffset};
}

ColorMatrix ColorMatrix::of(const ColorTransform& transform) {
    const std::array multipliers{transform.redMultiplier, transform.greenMultiplier, transform.blueMultiplier,
                                 transform.alphaMultiplier};
    const std::array offsets{transform.redOffset, transform.greenOffset, transform.blueOffset, transform.alphaOffset};
    ColorMatrix matrix;
    for (std::size_t row = 0; row < ROWS; ++row) {
        matrix.values[row * COLUMNS + row] = multipliers[row];
        matrix.values[row * COLUMNS + OFFSET_COLUMN] = offsets[row];
    }
    return matrix;
}

ColorMatrix ColorMatrix::brightness(double amount) {
    return scaleAndShift(1, amount * FULL);
}

ColorMatrix ColorMatrix::contrast(double amount) {
    // The offset keeps 128 in place at any amount: at 0.5, 128 gives 192 - 64 = 128, while 200
    // moves out to 300 - 64 = 236.
    return scaleAndShift(1 + amount, -amount * MIDDLE);
}

ColorMatrix ColorMatrix::saturation(double amount) {
    ColorMatrix matrix;
    for (std::size_t row = 0; row < LUMA.size(); ++row) {
        for (std::size_t column = 0; column < LUMA.size(); ++column) {
            // The luma weights sum to 1, so each row does too and greys keep their value. At -1
            // the diagonal term is 0 and all three rows hold the bare weights.
            matrix.values[row * COLUMNS + column] = -amount * LUMA[column] + (row == column ? 1 + amount : 0);
        }
    }
    return matrix;
}

ColorMatrix ColorMatrix::inversion() {
    return scaleAndShift(-1, FULL);
}

ColorMatrix ColorMatrix::then(const ColorMatrix& next) const {
    ColorMatrix product;
    for (std::size_t row = 0; row < ROWS; ++row) {
        for (std::size_t column = 0; column < COLUMNS; ++column) {
            // Only the offset column starts from the next matrix's own offset, as if both had a
            // fifth row of 0, 0, 0, 0, 1.
            double sum = column == OFFSET_COLUMN ? next.at(row, OFFSET_COLUMN) : 0;
            for (std::size_t channel = 0; channel < ROWS; ++channel) {
                sum += next.at(row, channel) * at(channel, column);
            }
            product.values[row * COLUMNS + column] = sum;
        }
    }
    return product;
}

Argb withAlpha(Rgb color, double alpha) {
    // The comparison is false for NaN, which therefore becomes 0 like any negative alpha. An alpha
    // of 0.5 gives 127.5, rounded to 128.
    const double opacity = alpha > 0 ? std::min(alpha, 1.0) : 0;
    return static_cast<Argb>(std::lround(opacity * FULL)) << 24 | (color & 0xFFFFFF);
}

}
