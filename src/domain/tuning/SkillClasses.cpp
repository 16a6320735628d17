/*
 * Sorts players into accuracy and velocity classes by how many deviations they lie from a mean,
 * then shifts the accuracy class by win rate, spending and account age. accuracyClassOf and
 * velocityClassOf share classOf; correctedAccuracyClass takes the accuracy class as its starting
 * point, so it runs second. The functions keep no state.
 */
#include "domain/tuning/SkillClasses.h"

#include "domain/tuning/DpTuning.h"
#include "domain/tuning/TimeTuning.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace quarrow::inline domain {
namespace {

constexpr double ACCURACY_DEVIATION = 20;
constexpr std::array ACCURACY_BOUNDS{-1.0, -0.5, 0.0, 0.5, 1.0, 2.0, 3.0};
constexpr double MEAN_VELOCITY = 0.9623;
constexpr double VELOCITY_DEVIATION = 0.32;
constexpr std::array VELOCITY_BOUNDS{-2.0, -1.0, 0.0, 1.0, 2.0};
constexpr int TRUSTED_AGE_DAYS = 12;
constexpr int SEASONED_LEVEL = 45;

/// The lowest class, and one more for each bound that the variance reaches.
std::optional<int> classOf(double variance, int lowestClass, std::span<const double> bounds) {
    // Not a number compares false with every bound, so without this test upper_bound would run to
    // the end and give the highest class.
    if (std::isnan(variance)) {
        return std::nullopt;
    }
    return lowestClass + static_cast<int>(std::ranges::upper_bound(bounds, variance) - bounds.begin());
}

bool isTrusted(int accuracyClass, const AccuracyProfile& player) {
    return player.accountAge >= TRUSTED_AGE_DAYS ||
           (player.payer ? accuracyClass > DpTuning::INACCURATE : accuracyClass >= DpTuning::ULTRA_ACCURATE);
}

/// The classes by which a very accurate player is let off. The more they have spent, the more they must lose for it.
int reliefOf(int accuracyClass, const AccuracyProfile& player) {
    // Non-payers and players not yet trusted get the wider relief: at an efficiency of 25 they
    // drop two classes, while a trusted player with a spending of 5 has a threshold of 30 and
    // drops one.
    if (player.spending == 0 || !isTrusted(accuracyClass, player)) {
        return player.efficiency < 30 ? 2 : player.efficiency < 60 ? 1 : 0;
    }
    const double threshold = player.spending < 3 ? 50 : player.spending < 100 ? 30 : 20;
    return player.efficiency < threshold ? 1 : 0;
}

// The tests run from the highest class down, so each branch relies on the ones above it having
// returned. The limits are strict: in MEDIUM_LOW an efficiency of 80 adds 1, and 81 adds 2.
int correctionOf(int accuracyClass, const AccuracyProfile& player) {
    const double efficiency = player.efficiency;
    if (accuracyClass >= DpTuning::VERY_ACCURATE) {
        return -reliefOf(accuracyClass, player);
    }
    if (accuracyClass >= DpTuning::MEDIUM_HIGH) {
        return player.spending == 0 && player.sagaLevel >= SEASONED_LEVEL && efficiency > 40 ? 1 : 0;
    }
    if (accuracyClass == DpTuning::MEDIUM_LOW) {
        return efficiency > 80 ? 2 : efficiency > 70 ? 1 : 0;
    }
    return efficiency > 80 ? 3 : efficiency > 70 ? 2 : efficiency > 60 ? 1 : 0;
}

}

std::optional<int> accuracyClassOf(const AccuracyProfile& player) {
    // The mean rises with the level: at level 100 it is 33.6, or 36.7 in the legendary quest.
    const double mean = player.legendary ? 31 + 0.057 * player.sagaLevel : 29 + 0.046 * player.sagaLevel;
    return classOf((player.accuracy - mean) / ACCURACY_DEVIATION, DpTuning::VERY_INACCURATE, ACCURACY_BOUNDS);
}

int correctedAccuracyClass(int accuracyClass, const AccuracyProfile& player) {
    const int corrected = accuracyClass + correctionOf(accuracyClass, player);
    // The floor is applied after the correction, so relief cannot take a replay below MEDIUM_HIGH.
    return player.replay ? std::max<int>(corrected, DpTuning::MEDIUM_HIGH) : corrected;
}

// A velocity equal to the mean has variance 0, which reaches three bounds and so gives class 4,
// AVERAGE_FAST.
std::optional<int> velocityClassOf(double velocity) {
    return classOf((velocity - MEAN_VELOCITY) / VELOCITY_DEVIATION, TimeTuning::VERY_SLOW, VELOCITY_BOUNDS);
}

}
