/*
 * Computes how far a movement has come from the share of its time that has passed. One `In` curve
 * per family is stored, and applyEase() derives `Out` and `InOut` by mirroring it. The enum's
 * order ties an Ease to its family and form, for applyEase() and easeNamed() alike.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace quarrow::inline platform {
namespace {

constexpr double PI = std::numbers::pi;
constexpr double BACK_OVERSHOOT = 1.70158;
constexpr double ELASTIC_PERIOD = 0.3;

double elasticIn(double t) {
    // The quarter period shifts the wave so that it ends on a peak: at t = 1 the sine is -1 and
    // the result 1.
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - ELASTIC_PERIOD / 4) * 2 * PI / ELASTIC_PERIOD);
}

/// A fall and three ever lower rebounds, each a parabola.
double bounceOut(double t) {
    // The fall takes 1 unit and the rebounds 1, 0.5 and 0.25. Each arc touches 1 at its ends; t =
    // 0.5 gives (1.375 - 1.5)² + 0.75 = 0.765625.
    constexpr double LENGTH = 2.75;
    const auto arc = [t](double middle, double low) { return std::pow(t * LENGTH - middle, 2) + low; };
    if (t < 1 / LENGTH) {
        return arc(0, 0);
    }
    if (t < 2 / LENGTH) {
        return arc(1.5, 0.75);
    }
    if (t < 2.5 / LENGTH) {
        return arc(2.25, 0.9375);
    }
    return arc(2.625, 0.984375);
}

/// Three eases that share one curve; the other two are derived from the `In` form.
struct Family {
    std::string_view name;
    double (*in)(double);
};

// Both tables follow the order of `Ease`.
constexpr std::array<std::string_view, 3> FORMS{"In", "Out", "InOut"};
constexpr std::array FAMILIES{
    Family{"quad", [](double t) { return t * t; }},
    Family{"cubic", [](double t) { return t * t * t; }},
    Family{"quart", [](double t) { return t * t * t * t; }},
    Family{"quint", [](double t) { return t * t * t * t * t; }},
    Family{"sine", [](double t) { return 1 - std::cos(t * PI / 2); }},
    Family{"expo", [](double t) { return std::exp2(10 * (t - 1)); }},
    Family{"circ", [](double t) { return 1 - std::sqrt(1 - t * t); }},
    Family{"back", [](double t) { return t * t * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT); }},
    Family{"elastic", elasticIn},
    Family{"bounce", [](double t) { return 1 - bounceOut(1 - t); }},
};
// Catches a missing family or form, but not a wrong order.
static_assert(FAMILIES.size() * FORMS.size() == static_cast<size_t>(Ease::BounceInOut));

}

double applyEase(Ease ease, double progress) {
    if (progress <= 0) {
        return 0;
    }
    if (progress >= 1) {
        return 1;
    }
    if (ease == Ease::Linear) {
        return progress;
    }

    // Linear is 0 and has no family. CubicOut is 5, so index 4 gives family 1, cubic, and form 1,
    // Out; at progress 0.5 that is 1 - 0.5³ = 0.875.
    const size_t index = static_cast<size_t>(ease) - 1;
    const auto in = FAMILIES.at(index / FORMS.size()).in;
    switch (index % FORMS.size()) {
    case 0:
        return in(progress);
    case 1:
        return 1 - in(1 - progress);
    default:
        return progress < 0.5 ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

std::optional<Ease> easeNamed(std::string_view name) {
    if (name == "linear") {
        return Ease::Linear;
    }
    int value = 0;
    for (const Family& family : FAMILIES) {
        for (std::string_view form : FORMS) {
            // Counting starts at 1 because Linear is 0, so "cubicOut" yields 5.
            ++value;
            if (name.starts_with(family.name) && name.substr(family.name.size()) == form) {
                return static_cast<Ease>(value);
            }
        }
    }
    return std::nullopt;
}

}
