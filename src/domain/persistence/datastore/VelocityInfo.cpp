/*
 * Averages speed samples, with weights that fall as the count grows.
 */
#include "domain/persistence/datastore/VelocityInfo.h"

#include <cmath>

namespace quarrow::inline domain {
namespace {

constexpr double MAX = 100;
constexpr int EARLY_SAMPLES = 15;
constexpr double EARLY_WEIGHT = 0.3;
constexpr double SETTLED_WEIGHT = 0.1;

}

VelocityInfo::VelocityInfo(const std::string& typeLetter) : PackedAverage(MAX, {typeLetter, typeLetter + "s", 1}) {}

// The first sample becomes the average, the 2nd to 15th weigh 0.3, and later ones 0.1. After 10, a
// sample of 20 gives 13.
void VelocityInfo::addValue(double sample) {
    if (std::isfinite(sample)) {
        addSample(sample, samples() == 0 ? 1 : samples() < EARLY_SAMPLES ? EARLY_WEIGHT : SETTLED_WEIGHT);
    }
}

}
