/*
 * Decides by chance whether a fatal blow spares the player, and counts the deaths it lets through,
 * which raise the odds of the next rescue.
 */
#include "domain/session/SuddenDeathGuard.h"

#include "platform/core/Numbers.h"
#include "platform/core/RandomSource.h"

namespace quarrow::inline domain {
namespace {

constexpr int MOST_SUDDEN_DEATHS = 2;
constexpr double RESCUE_CHANCE = 0.67;
constexpr double EXTRA_CHANCE_AFTER_A_DEATH = 0.8;
constexpr double MIN_LOSS = 0.8;
constexpr double MAX_LOSS = 0.9;

}

int SuddenDeathGuard::avoidDeath(int maxDps) {
    if (!drawsLucky()) {
        ++_suddenDeathCount;
        return 0;
    }
    return toInt32(maxDps * (1 - RandomSource::instance().between(MIN_LOSS, MAX_LOSS)));
}

bool SuddenDeathGuard::drawsLucky() const {
    // With one death so far, the second draw applies only if the first misses: 0.8 + 0.2 * 0.67 =
    // 0.934.
    return _suddenDeathCount >= MOST_SUDDEN_DEATHS ||
           (_suddenDeathCount > 0 && randomUnit() < EXTRA_CHANCE_AFTER_A_DEATH) || randomUnit() < RESCUE_CHANCE;
}

}
