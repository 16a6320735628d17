#pragma once

namespace quarrow::inline lumo {

/// Unlike the standard ones, these give their second argument when either is not a number.
namespace lumoMath {

constexpr double max(double a, double b) {
    return a >= b ? a : b;
}

constexpr double min(double a, double b) {
    return a <= b ? a : b;
}

}

/// a * x + b. Note that b defaults to 1.
constexpr double affine(double x, double a, double b = 1) {
    return a * x + b;
}

}
