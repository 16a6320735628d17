/*
 * Checks claimed picture sizes and converts colours between straight and premultiplied alpha, in
 * place. Both conversions go through one helper, which leaves opaque pixels alone because neither
 * would change them.
 */
#include "platform/files/private/PixelFormats.h"

#include <algorithm>

namespace quarrow::inline platform {
namespace {

constexpr std::int64_t LONGEST_SIDE = 8192;
constexpr unsigned OPAQUE = 255;

/// Applies the function to the colours of every pixel that is not opaque.
template <class Function>
void mapTranslucent(Pixels& pixels, Function withAlpha) {
    std::uint8_t* const end = pixels.rgba.data() + pixels.rgba.size();
    for (std::uint8_t* pixel = pixels.rgba.data(); pixel != end; pixel += Pixels::BYTES_PER_PIXEL) {
        if (const unsigned alpha = pixel[3]; alpha != OPAQUE) {
            std::transform(pixel, pixel + 3, pixel, [&](unsigned value) { return withAlpha(value, alpha); });
        }
    }
}

}

Pixels claimedPixels(std::int64_t width, std::int64_t height) {
    // Checked as 64-bit values, before the narrowing to int and before any memory is taken.
    if (std::min(width, height) < 1 || std::max(width, height) > LONGEST_SIDE) {
        throw FormatError("the picture has an impossible size");
    }
    return Pixels::blank(static_cast<int>(width), static_cast<int>(height));
}

void premultiply(Pixels& pixels) {
    // Half the divisor is added to round to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    mapTranslucent(pixels, [](unsigned value, unsigned alpha) { return (value * alpha + OPAQUE / 2) / OPAQUE; });
}

void unpremultiply(Pixels& pixels) {
    mapTranslucent(pixels, [](unsigned value, unsigned alpha) {
        // Rounding loses a little: 100 at alpha 128 gives 199, not 200. A colour above its alpha
        // would exceed 255 and is capped; alpha 0 has no colour to recover.
        return alpha == 0 ? 0 : std::min((value * OPAQUE + alpha / 2) / alpha, OPAQUE);
    });
}

}
