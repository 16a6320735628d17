/*
 * Evaluates a curve by mapping the ratio into the bound's window, clamped to 0 to 1, and summing
 * the powers by Horner's rule.
 */
#include "ui/effects/timeline/Algebraic.h"

#include <algorithm>

namespace quarrow::inline ui {

double LBound::at(double ratio) {
    // Kept unclamped, so that out() can still tell a ratio beyond the window.
    curr = ratio;
    return std::clamp((ratio - min) / (max - min), 0.0, 1.0);
}

double Algebraic::at(double ratio) {
    const auto [k0, k1, k2, k3] = _coefficients;
    if (_constant) {
        return k0;
    }
    const double t = bound.at(ratio);
    return ((k3 * t + k2) * t + k1) * t + k0;
}

}
