/*
 * Scales the trap and doober figures of AffineDpTuning by skill, by place in a cycle of three maps
 * and by step. Each override hands the base figure to cyclic() with its own row of factors.
 */
#include "features/phone/SmartCyclicAffineDpTuning.h"

namespace quarrow::inline features {
namespace {

constexpr int NEUTRAL_SKILL = 5;
constexpr int CYCLE = 3;
constexpr double TRAP_BASE = 1.2, VALUE_BASE = 0.6, DENSITY_BASE = 0.8;

struct Factors {
    double skill;
    double cycleStart;
    double cycleSlope;
    double step;
};
constexpr Factors TRAP{0.1, 0.8, 0.1, 0.02};
constexpr Factors VALUE{-0.05, 1.2, -0.1, -0.02};
constexpr Factors DENSITY{-0.075, 1.2, -0.1, -0.015};

// The three factors multiply. For TRAP with skill 7, map 4 and step 5 they are 1.2, 0.8 + 0.1 * 1
// = 0.9 and 1.1, so the value grows by 1.188. Skill 5, a map index of 2 modulo 3 and step 0 leave
// it unchanged.
double cyclic(double value, const TuningInputs& inputs, const Factors& factors) {
    return value * (1 + factors.skill * (inputs.skill - NEUTRAL_SKILL)) *
           (factors.cycleStart + factors.cycleSlope * (inputs.mapIndex % CYCLE)) *
           (1 + factors.step * inputs.stepIndex);
}

}

std::shared_ptr<SmartCyclicAffineDpTuning> SmartCyclicAffineDpTuning::fromPocketTuning(double trap, double value,
                                                                                       double density) {
    return std::make_shared<SmartCyclicAffineDpTuning>(TRAP_BASE * trap, VALUE_BASE * value, DENSITY_BASE * density,
                                                       HARD_PROBA);
}

double SmartCyclicAffineDpTuning::trapValue() const {
    return cyclic(AffineDpTuning::trapValue(), inputs(), TRAP);
}

double SmartCyclicAffineDpTuning::dooberValue() const {
    return cyclic(AffineDpTuning::dooberValue(), inputs(), VALUE);
}

double SmartCyclicAffineDpTuning::dooberDensity() const {
    return cyclic(AffineDpTuning::dooberDensity(), inputs(), DENSITY);
}

}
