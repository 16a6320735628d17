#pragma once

#include "platform/display/Filters.h"

namespace quarrow::inline lumo::ColorMatrixFilterGenerator {

/// Multiplies each channel.
inline Ref<ColorMatrixFilter> getFilter(double red, double green, double blue, double alpha = 1) {
    return make<ColorMatrixFilter>(ColorMatrix::of({red, green, blue, alpha}));
}

/// Makes every channel the plain average of the three.
inline Ref<ColorMatrixFilter> greyscaleFilter() {
    constexpr double w = 1.0 / 3;
    constexpr double d = 1 - 2 * w;
    return make<ColorMatrixFilter>(ColorMatrix{{d, w, w, 0, 0, w, d, w, 0, 0, w, w, d, 0, 0, 0, 0, 0, 1, 0}});
}

}
