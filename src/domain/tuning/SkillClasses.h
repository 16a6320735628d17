#pragma once

#include <optional>

namespace quarrow::inline domain {

/// What is known of a player's accuracy in one quest.
struct AccuracyProfile {
    /// Cells solved for each mistake; not a number without samples.
    double accuracy = 0;
    /// The share of grids won, in percent.
    double efficiency = 100;
    /// Grows with the gems bought and earned by video.
    double spending = 0;
    bool payer = false;
    int sagaLevel = 0;
    /// In days; -1 when unknown.
    int accountAge = -1;
    bool legendary = false;
    bool replay = false;
};

/// The DpTuning::AccuracyClass, measured against the average player at that level.
[[nodiscard]] std::optional<int> accuracyClassOf(const AccuracyProfile& player);
/// Lowers the class of accurate players who lose often, and raises that of careless ones who win.
[[nodiscard]] int correctedAccuracyClass(int accuracyClass, const AccuracyProfile& player);
/// The TimeTuning::VelocityClass.
[[nodiscard]] std::optional<int> velocityClassOf(double velocity);

}
