/*
 * Turns a velocity class and a grid's place in the season into the worth and density of time
 * pick-ups. AffineTimeTuning::init stores the inputs and works out ratios from timeTuningData;
 * dooberValue later combines those ratios with the stored map and step, so init has to come first.
 */
#include "domain/tuning/TimeTuning.h"

#include "domain/tuning/TimeTuningData.h"
#include "lumo/utils/LumoMath.h"

#include <limits>

namespace quarrow::inline domain {
namespace {

constexpr double PAYER_DENSITY = 0.075;
constexpr double DEFAULT_DENSITY = 0.15;
constexpr double FASTEST_SHARE = 0.8;
constexpr int LAST_MAP = 23;
constexpr int LAST_STEP = 14;
constexpr double MAP_SLOPE = -0.016;
constexpr double STEP_SLOPE = -0.02;

bool isActive(const TuningInputs& inputs) {
    // Outside bonus grids and the legendary quest, steps 0 to 14 of map 0 are left untuned.
    const bool pastFirstMap = inputs.mapIndex > 0 || inputs.stepIndex > LAST_STEP;
    return inputs.bonus || (inputs.mapIndex <= LAST_MAP && (inputs.legendary || pastFirstMap));
}

}

void TimeTuning::init(const TuningInputs& inputs) {
    Tuning::init(inputs);
    _dooberDensity = inputs.payer ? PAYER_DENSITY : DEFAULT_DENSITY;
}

void AffineTimeTuning::init(const TuningInputs& inputs) {
    TimeTuning::init(inputs);
    // The object is used for one grid after another, so the ratios of the last grid must be
    // cleared before the early return.
    _tuningRatio = 0;
    _medianRatio = 1;
    if (!isActive(inputs)) {
        return;
    }

    const auto lookUp = [&](int velocity) {
        return timeTuningData(inputs.legendary, velocity, inputs.timed, inputs.gridType);
    };
    const auto ratioOf = [&](int velocity) {
        return lookUp(velocity).value_or(std::numeric_limits<double>::quiet_NaN());
    };
    // On a star grid of the main quest this is 0.5 * (1.08 + 0.92) / 0.58 / 0.8, about 2.16. Where
    // the table has no entry the result is not a number.
    _medianRatio = 0.5 * (ratioOf(AVERAGE_SLOW) + ratioOf(AVERAGE_FAST)) / ratioOf(VERY_FAST) / FASTEST_SHARE;
    if (const auto own = lookUp(inputs.skill)) {
        _tuningRatio = *own / ratioOf(VERY_FAST) / FASTEST_SHARE;
    }
}

double AffineTimeTuning::dooberValue() const {
    // Both offsets are 0 at map 23 and step 14, and negative before them.
    return TimeTuning::dooberValue() * _tuningRatio * affine(inputs().mapIndex - LAST_MAP, MAP_SLOPE) *
           affine(inputs().stepIndex - LAST_STEP, STEP_SLOPE);
}

}
