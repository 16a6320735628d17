/*
 * Feeds fixed inputs to the damage and time tunings and compares the resulting factors with
 * worked-out numbers. Damage cases go through one helper, which initialises a temporary tuning and
 * checks its three factors. Time cases call init repeatedly on one object, so they also show that
 * a later init replaces the earlier results.
 */
#include "domain/tuning/DpTuning.h"
#include "domain/tuning/TimeTuning.h"
#include "support/RuntimeTest.h"

#include <cmath>

namespace quarrow {
namespace {

using TuningTest = RuntimeTest;

void expectFactors(DpTuning&& tuning, const TuningInputs& inputs, DpTuningModifier expected) {
    tuning.init(inputs);
    EXPECT_NEAR(tuning.trapValue(), expected.trapValue, 1e-12);
    EXPECT_NEAR(tuning.dooberValue(), expected.dooberValue, 1e-12);
    EXPECT_NEAR(tuning.dooberDensity(), expected.dooberDensity, 1e-12);
}

TEST_F(TuningTest, MapDamageFollowsSkillQuestAndPlace) {
    const auto tuning = [](double hardProba) { return AffineDpTuning(1.2, 0.6, 0.8, hardProba); };
    // Against the base values, this place and skill multiply trap damage by 1.09 (1.2 to 1.308),
    // doober value by 0.952 and doober density by 0.922. A hardProba of 1 then adds a further 1.5
    // for traps and divides both doober factors by 5.
    expectFactors(tuning(0), {.skill = 5, .mapIndex = 3, .stepIndex = 6}, {1.308, 0.5712, 0.7376});
    expectFactors(tuning(1), {.skill = 5, .mapIndex = 3, .stepIndex = 6}, {1.308 * 1.5, 0.5712 / 5, 0.7376 / 5});
    expectFactors(tuning(0), {.skill = 5, .mapIndex = 0, .stepIndex = 14}, {1.2, 0.6, 0.8});
    expectFactors(tuning(0), {.skill = 8, .legendary = true, .mapIndex = 5, .stepIndex = 14},
                  {2.497248, 0.20419584, 0.3171672});
}

TEST_F(TuningTest, BonusDamageCyclesAndKeepsItsStepOnTheFirstPage) {
    expectFactors(BonusCyclicAffineDpTuning(1.2, 0.27, 0.56, 0), {.skill = 5, .mapIndex = 4, .stepIndex = 2},
                  {1.41453312, 0.2342310048, 0.4421910528});
    // With every base at 1, the expected values are the bare adjustments for the first map and
    // step.
    expectFactors(BonusCyclicAffineDpTuning(1, 1, 1, 0), {.skill = 5}, {0.88, 1.24, 1.12});
}

TEST_F(TuningTest, OnlyYoungAccountsGetHelp) {
    // Ages 0, 5 and 11 get help, while 12 and -1 do not. Skill narrows it further: 8 is still
    // helped at age 0 but 9 is not, and a payer is helped at skill 4 but not at 7. An empty
    // modifier stands for the cases without help.
    const std::vector<std::pair<TuningInputs, DpTuningModifier>> cases{
        {{.skill = 3, .accountAge = 5}, {2.0 / 3, 2, 1.5}},
        {{.skill = 4, .payer = true, .accountAge = 11}, {5.0 / 6, 5.0 / 3, 1.25}},
        {{.skill = 8, .accountAge = 0}, {5.0 / 6, 5.0 / 3, 1.25}},
        {{.skill = 9, .accountAge = 0}, {}},
        {{.skill = 7, .payer = true, .accountAge = 5}, {}},
        {{.skill = 3, .accountAge = 12}, {}},
        {{.skill = 3, .accountAge = -1}, {}},
    };
    for (const auto& [inputs, help] : cases) {
        expectFactors(DpTuning(1, 1, 1, 0), inputs, help);
    }
}

TEST_F(TuningTest, TimeIsTunedOnlyWhereTheTableHasTheGrid) {
    AffineTimeTuning tuning(1.8);
    tuning.init({.skill = 3, .mapIndex = 3, .stepIndex = 10, .timed = true});
    EXPECT_DOUBLE_EQ(tuning.tuningRatio(), 2.306034482758621);
    EXPECT_DOUBLE_EQ(tuning.medianRatio(), 2.1443965517241383);
    EXPECT_DOUBLE_EQ(tuning.dooberValue(), 5.9174689655172426);
    EXPECT_EQ(tuning.dooberDensity(), 0.15);

    tuning.init({.skill = 3, .mapIndex = 3, .gridType = TunedGridType::Treasure, .payer = true});
    EXPECT_EQ(tuning.dooberValue(), 0);
    // NaN compares unequal even to itself, so an equality check could not express this
    // expectation.
    EXPECT_TRUE(std::isnan(tuning.medianRatio()));
    EXPECT_EQ(tuning.dooberDensity(), 0.075);
}

TEST_F(TuningTest, TimeIsNotTunedOnTheFirstMapOfTheMainQuest) {
    AffineTimeTuning tuning(1.8);
    tuning.init({.skill = 6, .stepIndex = 14, .gridType = TunedGridType::Star});
    EXPECT_EQ(tuning.tuningRatio(), 0);
    EXPECT_EQ(tuning.medianRatio(), 1);
    // The map index is still 0 here; the bonus flag alone turns the ratio from 0 to 1.25. The
    // legendary case below is tuned on map 0 as well, to 1.22 / 0.61 / 0.8 = 2.5.
    tuning.init({.skill = 6, .gridType = TunedGridType::Star, .bonus = true});
    EXPECT_DOUBLE_EQ(tuning.tuningRatio(), 1.25);
    tuning.init({.skill = 1, .legendary = true, .timed = true, .gridType = TunedGridType::Treasure});
    EXPECT_DOUBLE_EQ(tuning.tuningRatio(), 1.22 / 0.61 / 0.8);
}

}
}
