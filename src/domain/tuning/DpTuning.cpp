/*
 * Computes three factors that multiply up through the class chain. DpTuning::init() fixes the help
 * and the hard roll, and the getters combine them with the base on each call; a derived getter
 * takes its parent's result and multiplies in its own slopes. The getters draw nothing themselves,
 * so init() has to run before them, and their answers stay the same until init() or setHard() is
 * called again.
 */
#include "domain/tuning/DpTuning.h"

#include "lumo/utils/LumoMath.h"
#include "platform/core/RandomSource.h"

namespace quarrow::inline domain {
namespace {

constexpr int YOUNG_ACCOUNT_DAYS = 12;
constexpr DpTuningModifier HARD{1.5, 0.2, 0.2};
constexpr DpTuningModifier LEGENDARY{1.2, 0.8, 0.7};

/// The skill and the step at which their factors are 1.
constexpr int NEUTRAL_SKILL = DpTuning::MEDIUM_LOW;
constexpr int NEUTRAL_STEP = 6;
constexpr int LAST_STEP = 14;
constexpr double LAST_STEP_DOOBER_VALUE = 0.8;
constexpr int BONUS_CYCLE = 3;

/// How much a factor changes with each class of skill, each map and each step.
struct Slopes {
    double skill;
    double map;
    double step;
};

constexpr Slopes TRAP_SLOPES{0.1, 0.03, 0.02};
constexpr Slopes VALUE_SLOPES{-0.05, -0.016, -0.04};
constexpr Slopes DENSITY_SLOPES{-0.075, -0.026, -0.02};
constexpr Slopes BONUS_TRAP_SLOPES{0.1, 0.1, 0.02};
constexpr Slopes BONUS_VALUE_SLOPES{-0.05, -0.15, -0.03};
constexpr Slopes BONUS_DENSITY_SLOPES{-0.075, -0.15, -0.02};

DpTuningModifier helpFor(const TuningInputs& inputs) {
    // Help covers ages of 0 to 11 days; a negative age gets none.
    if (inputs.accountAge < 0 || inputs.accountAge >= YOUNG_ACCOUNT_DAYS) {
        return DpTuning::HELP_NO_HELP;
    }
    if (inputs.skill <= DpTuning::INACCURATE) {
        return inputs.payer ? DpTuning::HELP_YOUNG_INACCURATE_PAYER : DpTuning::HELP_YOUNG_INACCURATE;
    }
    // The inaccurate classes have returned above, so this means classes 5 to 8, and non-payers
    // only.
    const bool medium = inputs.skill <= DpTuning::VERY_ACCURATE && !inputs.payer;
    return medium ? DpTuning::HELP_YOUNG_MEDIUM : DpTuning::HELP_NO_HELP;
}

double alongMaps(double value, const TuningInputs& inputs, Slopes slopes, double legendary) {
    // Skill and step count from their neutral values, the map from 0. For traps, skill 7 is two
    // classes above neutral and gives 1 + 2 * 0.1 = 1.2, while step 6 gives 1.
    return value * affine(inputs.skill - NEUTRAL_SKILL, slopes.skill) * (inputs.legendary ? legendary : 1) *
           affine(inputs.mapIndex, slopes.map) * affine(inputs.stepIndex - NEUTRAL_STEP, slopes.step);
}

double alongBonusCycle(double value, const TuningInputs& inputs, Slopes slopes) {
    // The map index wraps, so maps 3 and 6 are back at the level of map 0. The step counts from 0
    // here, not from the neutral step.
    return value * affine(inputs.skill - NEUTRAL_SKILL, slopes.skill) *
           affine(inputs.mapIndex % BONUS_CYCLE, slopes.map) * affine(inputs.stepIndex, slopes.step);
}

}

void DpTuning::init(const TuningInputs& inputs) {
    Tuning::init(inputs);
    _help = helpFor(inputs);
    // Drawn once and kept, so that all three factors agree on whether the step is hard. With a
    // probability of 0 it never is.
    _hard = randomUnit() < _hardProba;
}

double DpTuning::trapValue() const {
    // A hard roll can cancel the help: for a young, inaccurate non-payer, 1.5 * 0.667 is about 1.
    return (_hard ? HARD.trapValue : 1) * _help.trapValue * _base.trapValue;
}

double DpTuning::dooberValue() const {
    return (_hard ? HARD.dooberValue : 1) * _help.dooberValue * _base.dooberValue;
}

double DpTuning::dooberDensity() const {
    return (_hard ? HARD.dooberDensity : 1) * _help.dooberDensity * _base.dooberDensity;
}

void AffineDpTuning::init(const TuningInputs& inputs) {
    TuningInputs adjusted = inputs;
    if (!inputs.legendary && inputs.mapIndex == 0 && flattensFirstMap()) {
        // The neutral step makes the step factor 1 and also keeps the last-step cut in
        // dooberValue() from applying on this map.
        adjusted.stepIndex = NEUTRAL_STEP;
    }
    DpTuning::init(adjusted);
}

double AffineDpTuning::trapValue() const {
    return alongMaps(DpTuning::trapValue(), inputs(), TRAP_SLOPES, LEGENDARY.trapValue);
}

double AffineDpTuning::dooberValue() const {
    // Step 14 is cut twice: the slope gives 1 - 8 * 0.04 = 0.68, and times 0.8 that is 0.544.
    return alongMaps(DpTuning::dooberValue(), inputs(), VALUE_SLOPES, LEGENDARY.dooberValue) *
           (inputs().stepIndex == LAST_STEP ? LAST_STEP_DOOBER_VALUE : 1);
}

double AffineDpTuning::dooberDensity() const {
    return alongMaps(DpTuning::dooberDensity(), inputs(), DENSITY_SLOPES, LEGENDARY.dooberDensity);
}

double BonusCyclicAffineDpTuning::trapValue() const {
    return alongBonusCycle(AffineDpTuning::trapValue(), inputs(), BONUS_TRAP_SLOPES);
}

double BonusCyclicAffineDpTuning::dooberValue() const {
    return alongBonusCycle(AffineDpTuning::dooberValue(), inputs(), BONUS_VALUE_SLOPES);
}

double BonusCyclicAffineDpTuning::dooberDensity() const {
    return alongBonusCycle(AffineDpTuning::dooberDensity(), inputs(), BONUS_DENSITY_SLOPES);
}

}
