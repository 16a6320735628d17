#pragma once

#include <array>
#include <initializer_list>
#include <stdexcept>

namespace quarrow::inline ui {

/// The window of a ratio over which a curve runs.
struct LBound {
    double min = 0;
    double max = 1;
    /// The ratio last asked for.
    double curr = 0;

    /// The place of the ratio in the window, from 0 to 1.
    double at(double ratio);
    bool out() const { return curr < min || curr > max; }
};

/// A curve over a ratio, given by one to four control values: a constant, a line, or a quadratic or cubic Bezier curve.
/// Outside its window it holds its first or last value. Curves are values, so effects keep them in constant tables.
class Algebraic {
public:
    constexpr Algebraic(double constant) : _coefficients{constant, 0, 0, 0} {}

    /// Throws unless there are one to four values.
    static constexpr Algebraic compose(std::initializer_list<double> values, double min = 0, double max = 1) {
        Algebraic curve(0);
        curve._coefficients = powerForm(values);
        curve._constant = values.size() == 1;
        curve.bound = {min, max};
        return curve;
    }

    /// A constant leaves its bound alone.
    double at(double ratio);

    LBound bound;

private:
    /// Of 1, t, t² and t³.
    using Coefficients = std::array<double, 4>;

    static constexpr Coefficients powerForm(std::initializer_list<double> values) {
        const auto* v = values.begin();
        switch (values.size()) {
        case 1:
            return {v[0], 0, 0, 0};
        case 2:
            return {v[0], v[1] - v[0], 0, 0};
        case 3:
            return {v[0], -2 * v[0] + 2 * v[1], v[0] - 2 * v[1] + v[2], 0};
        case 4:
            return {v[0], -3 * v[0] + 3 * v[1], 3 * v[0] - 6 * v[1] + 3 * v[2], -v[0] + 3 * v[1] - 3 * v[2] + v[3]};
        default:
            throw std::invalid_argument("no algebraic solution implemented above 3th degree");
        }
    }

    Coefficients _coefficients;
    bool _constant = true;
};

/// The curves that move, fade and scale one thing.
struct Motion {
    Algebraic x;
    Algebraic y;
    Algebraic alpha;
    Algebraic scale;
};

}
