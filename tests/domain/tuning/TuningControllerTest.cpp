/*
 * Checks the class numbers that the skill functions return for given player profiles, then drives
 * the tuning controller inside a started domain. The class tests are plain calls without a
 * fixture, while the controller tests call startDomain() before they touch the session, the maps
 * or the controller. One controller serves all rounds of a test, so each round begins with its own
 * preinit.
 */
#include "domain/tuning/SkillClasses.h"
#include "support/DomainTest.h"

namespace quarrow {
namespace {

using TuningControllerTest = DomainTest;

TEST(SkillClasses, AccuracyIsMeasuredAgainstTheLevel) {
    EXPECT_EQ(accuracyClassOf({.accuracy = std::numeric_limits<double>::quiet_NaN()}), std::nullopt);
    EXPECT_EQ(accuracyClassOf({.accuracy = std::numeric_limits<double>::infinity()}), 10);
    EXPECT_EQ(accuracyClassOf({.accuracy = 29}), 6);
    EXPECT_EQ(accuracyClassOf({.accuracy = 29, .sagaLevel = 1}), 5);
    EXPECT_EQ(accuracyClassOf({.accuracy = 10, .legendary = true}), 3);
    EXPECT_EQ(velocityClassOf(0), 1);
    EXPECT_EQ(velocityClassOf(1), 4);
}

TEST(SkillClasses, EfficiencyCorrectsTheClass) {
    const struct {
        // Paired rows pin a threshold: at efficiency 41, level 45 lifts class 6 to 7, while level
        // 44 leaves it at 6.
        int before;
        AccuracyProfile player;
        int after;
    } cases[]{{9, {.efficiency = 25}, 7},
              {9, {.efficiency = 25, .spending = 5, .payer = true}, 8},
              {9, {.efficiency = 25, .spending = 100, .payer = true}, 9},
              {8, {.efficiency = 55, .spending = 1}, 7},
              {8, {.efficiency = 55, .spending = 1, .accountAge = 12}, 8},
              {6, {.efficiency = 41, .sagaLevel = 45}, 7},
              {6, {.efficiency = 41, .sagaLevel = 44}, 6},
              {5, {.efficiency = 75}, 6},
              {3, {.efficiency = 85}, 6},
              {3, {.efficiency = 10, .replay = true}, 6}};
    for (const auto& c : cases) {
        // The loop binds by reference, so subtracting the array's start gives the failing row's
        // index; with a copy that arithmetic would be meaningless.
        EXPECT_EQ(correctedAccuracyClass(c.before, c.player), c.after) << &c - cases;
    }
}

TEST_F(TuningControllerTest, TheTimeLimitDependsOnTheMode) {
    startDomain();
    const Ref<BoGrid> timed = MapState::stepAt(*mapOf(30), 4)->grids().back();
    for (const auto& [mapId, bonus, limit] :
         {std::tuple{30, false, 99}, {32, false, 94}, {34, false, 94}, {30, true, 90}}) {
        tuning->preinit({.userInfo = session->userInfo(), .isBonus = bonus});
        tuning->init(mapOf(mapId), timed);
        EXPECT_EQ(tuning->timeLimit(), limit) << mapId;
        EXPECT_EQ(tuning->tuningCode(), TuningController::UNKNOWN_SKILL);
        EXPECT_GT(tuning->dpHit(), 0);
    }
}

TEST_F(TuningControllerTest, BonusGridsOfLaterSeasonsAreTunedAsTheSecond) {
    startDomain();
    const auto tuningOf = [&](int seasonIndex) {
        tuning->preinit({.seasonIndex = seasonIndex, .isBonus = true});
        // Returns the address, so the checks below compare which tuning object is in use, not its
        // factors.
        return &tuning->playerDpTuning();
    };
    EXPECT_EQ(tuningOf(2), tuningOf(1));
    EXPECT_NE(tuningOf(0), tuningOf(1));
}

}

}
