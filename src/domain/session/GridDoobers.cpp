/*
 * Chooses random cells for the pick-ups and draws their values, all within the constructor. The
 * plain cells of the solution are shuffled once into a list that health and time both take from,
 * so no cell can hold two. Health goes first, and time gets what is left. For each kind a count
 * follows from a density, a total from a ratio or tuning, and the mean from dividing the two.
 */
#include "domain/session/GridDoobers.h"

#include "domain/gamedata/StaticData.h"
#include "domain/tuning/TuningController.h"
#include "platform/core/Numbers.h"
#include "platform/core/RandomSource.h"

#include <algorithm>

namespace quarrow::inline domain {
namespace {

constexpr int MIN_HEALTH = 5;
// The full width of the range as a share of the mean. As jitter() reaches half to either side, a
// mean of 40 gives 38 to 42.
constexpr double HEALTH_SPREAD = 0.1;
constexpr int MIN_SECONDS = 1;
constexpr double TUNED_TIME_SPREAD = 0.2;

/// In [-0.5, 0.5).
double jitter() {
    return randomUnit() - 0.5;
}

// Returns indices into states(). Taking them from the back of the shuffled list is a random draw
// without repeats.
std::vector<std::size_t> shuffledFilledCells(const ReferenceGrid& solution) {
    std::vector<std::size_t> cells;
    for (std::size_t index = 0; index < solution.states().size(); ++index) {
        if (solution.states()[index] == ReferenceGrid::PLAIN) {
            cells.push_back(index);
        }
    }
    RandomSource::instance().shuffle(cells);
    return cells;
}

}

/// What a grid's pick-ups follow from, and the cells that are still free.
struct GridDoobers::Placement {
    const ReferenceGrid& solution;
    const BoGrid& grid;
    const TuningController& tuning;
    const std::optional<StarTimeData>& starTimes;
    const StaticGameData& global = StaticData::instance().global();
    std::vector<std::size_t> freeCells = shuffledFilledCells(solution);
    // Must stay below freeCells, since members are initialized in this order. It keeps the
    // starting count while the list shrinks, so both densities refer to all filled cells.
    int candidates = static_cast<int>(freeCells.size());

    // Rounding up means that a small positive density still yields one pick-up: 0.2 becomes 1.
    [[nodiscard]] int atMostAll(double count) const { return std::min(candidates, ceilToInt(count)); }

    // Stops early when the cells run out: with 100 cells and 60 used for health, a count of 50
    // places 40.
    void scatter(std::vector<int>& values, int count, int lowest, const auto& drawValue) {
        for (; count > 0 && !freeCells.empty(); --count) {
            values[freeCells.back()] = std::max(lowest, roundToInt(drawValue()));
            freeCells.pop_back();
        }
    }
};

GridDoobers::GridDoobers(const ReferenceGrid& solution, const BoGrid& grid, const TuningController& tuning,
                         const std::optional<StarTimeData>& starTimes)
    : _width(solution.width()), _dpValues(solution.states().size()), _timeValues(solution.states().size()) {
    // A grid has both distributions or neither.
    const std::optional<Distribution> health = grid.bonusDp();
    const std::optional<Distribution> time = grid.bonusTime();
    if (health && time) {
        Placement placement{solution, grid, tuning, starTimes};
        placeHealth(placement, *health);
        placeTime(placement, *time);
    }
}

void GridDoobers::placeHealth(Placement& placement, const Distribution& model) {
    const DpTuning& tuning = placement.tuning.playerDpTuning();
    const double density = placement.global.bonusDpDensity() * model.density * tuning.dooberDensity();
    _nbBonusDP = placement.atMostAll(placement.candidates * density);
    if (_nbBonusDP <= 0) {
        return;
    }
    const int health = StaticGameData::gridInitDp(placement.solution.width(), placement.solution.height());
    const double total = health * placement.global.bonusDpRatio() * model.ratio * tuning.dooberValue();
    _avgDP = total / _nbBonusDP;
    if (_avgDP > 0) {
        // Too small a mean is traded for fewer pick-ups. A total of 30 over 10 cells averages 3,
        // so it becomes 6 pick-ups of about 5.
        if (_avgDP < MIN_HEALTH) {
            _avgDP = MIN_HEALTH;
            _nbBonusDP = roundToInt(total / MIN_HEALTH);
        }
        placement.scatter(_dpValues, _nbBonusDP, MIN_HEALTH,
                          [&] { return _avgDP + jitter() * HEALTH_SPREAD * _avgDP; });
    }
}

void GridDoobers::placeTime(Placement& placement, const Distribution& model) {
    const TimeTuning& tuning = placement.tuning.playerTimeTuning();
    const BoGrid& grid = placement.grid;
    const int initTime = placement.global.gridInitTime(placement.solution.size5());
    // The tuning scales the grid's time limit, else its three-star time; without either the model's ratio holds.
    std::optional<int> tunedTime;
    if (tuning.dooberValue() > 0) {
        if (grid.hasTimeLimit()) {
            tunedTime = grid.timeLimit();
        } else if (placement.starTimes) {
            tunedTime = placement.starTimes->star3Time;
        }
    }
    const bool isTuned = tunedTime.has_value();

    const int cells = placement.candidates;
    // A tuned grid uses the tuning's density alone, in place of the global and model densities.
    _nbBonusTime = placement.atMostAll(isTuned ? cells * tuning.dooberDensity()
                                               : cells * placement.global.bonusTimeDensity() * model.density);
    if (_nbBonusTime <= 0) {
        return;
    }
    double total = initTime * placement.global.bonusTimeRatio() * model.ratio;
    if (tunedTime) {
        // The tuned value is a factor on the time: 300 seconds at 1.2 give 60 seconds to hand out.
        // At exactly 1 the total is 0, and each pick-up still gets MIN_SECONDS.
        total = *tunedTime * (tuning.dooberValue() - 1);
    }
    const double mean = total / _nbBonusTime;
    // A tuned mean of 10 has a spread of 2: the grid's mean moves by up to 0.5 and each pick-up by
    // another 0.5, so values lie between 9 and 11 before rounding. Untuned, they stay within
    // dynrange times the mean on either side.
    const double spread = (isTuned ? TUNED_TIME_SPREAD : 2 * model.dynrange) * mean;
    // Half of the spread moves the whole grid, and half each pick-up.
    const double gridMean = mean + jitter() * spread / 2;
    placement.scatter(_timeValues, _nbBonusTime, MIN_SECONDS, [&] { return gridMean + jitter() * spread / 2; });
}

}
