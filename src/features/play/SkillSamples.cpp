/*
 * Turns a grid that has just ended into skill samples kept in the data store. Velocity compares a
 * reference time with the time taken, and accuracy pairs solved cells with mistakes. Both
 * functions first drop grids that give no usable sample, then pick the series by kind of grid, add
 * the value and save the store.
 */
#include "features/play/SkillSamples.h"

#include "domain/analytics/LogModel.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "domain/tuning/TuningController.h"

namespace quarrow::inline features::SkillSamples {
namespace {

// LoseType::None stands for a win here; a grid that ended with a code outside this list leaves no
// accuracy sample.
constexpr std::array eligibleLoseTypes{LoseType::None, LoseType::Health, LoseType::Time};

bool wasAided(LogModel& logs) {
    return logs.nbMedikit != 0 || logs.nbExtraTime != 0 || logs.endGridLogSession().boostsUsedCount != 0;
}

}

bool isOnFirstMap(const SessionModel& session) {
    return !session.isBonusContext() && session.currentSagaIndex() == 0 && session.currentSeasonIndex() == 0 &&
           session.currentMapIndex() == 0;
}

void updateVelocity(const SessionModel& session) {
    const bool bonus = session.isBonusContext();
    const AffineTimeTuning& tuning = session.tuningController()->playerTimeTuning();
    // A tuning ratio of zero switches sampling off for ordinary grids, while bonus grids are still
    // measured.
    if (!bonus && tuning.tuningRatio() == 0) {
        return;
    }

    TamselDataStore& store = TamselDataStore::instance();
    const BoGrid& grid = *session.current()->boGrid();
    const std::optional<StarTimeData> stars = session.current()->starTimeData();
    double velocity = 0;
    if (stars && session.isLastGrid()) {
        // Above 1 means faster than the reference: a star2Time of 80 with a median ratio of 1,
        // finished in 40, gives 2.
        velocity = stars->star2Time * tuning.medianRatio() / session.actualElapsedTime();
        if (bonus) {
            store.velocityBonusStars().addValue(velocity);
        }
        (grid.hasTimeLimit() ? store.velocityTimedStars() : store.velocityStars()).addValue(velocity);
    } else if (grid.hasTimeLimit()) {
        velocity = grid.timeLimit() / session.actualElapsedTime();
        (session.isLastGrid() ? store.velocityTimed() : store.velocityPreliminary()).addValue(velocity);
    } else {
        // Without star times on a last grid, or a time limit, there is no reference, so nothing is
        // stored.
        return;
    }
    if (bonus) {
        store.velocityBonus().addValue(velocity);
    }
    store.velocity().addValue(velocity);
    store.save();
}

void updateAccuracy(const SessionModel& session, LogModel& logs, LoseType endCode) {
    const bool isFirstStep = isOnFirstMap(session) && session.currentStepIndex() == 0;
    const bool isEligible = std::ranges::find(eligibleLoseTypes, endCode) != eligibleLoseTypes.end();
    // A step below the controller's level has been passed before, so it counts as a replay.
    const bool isReplay = session.current()->localScopeIdx() < session.gameplaySessionController()->level();
    if (isFirstStep || !isEligible || isReplay || wasAided(logs) || session.actualElapsedTime() == 0) {
        return;
    }

    TamselDataStore& store = TamselDataStore::instance();
    const Grid& grid = session.current()->currentGrid();
    const bool won = endCode == LoseType::None;
    AccuracyInfo& series = session.currentSagaIndex() == 0 ? store.mainAccuracy() : store.legendaryAccuracy();
    series.addValues(won, grid.numSolved(won), grid.totalErrosCount());
    store.save();
}

}
