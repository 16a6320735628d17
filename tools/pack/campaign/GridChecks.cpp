/*
 * Solves and rates the grids of loaded game data and reports what fails. Every grid record is
 * tried first, then come the group of bonus grids, the groups and worlds that pictures are drawn
 * from, and the rise in difficulty along both quests. The data is not const because trying a
 * random record sets its counter and draws its grid anew.
 */
#include "domain/gamedata/BoRandomGrid.h"
#include "domain/puzzle/DifficultyComputer.h"
#include "pack/campaign/CampaignChecks.h"
#include "pack/campaign/Pictures.h"

#include <ranges>
#include <set>

namespace quarrow::pack {
namespace {

constexpr std::array SIZE_CLASSES{5, 10, 15, 20};
constexpr std::array BONUS_MODELS{6, 16};
/// A first game, and a retry in a later run.
constexpr std::array CHECKED_COUNTERS{0, 5};
/// Difficulty has to rise from each run of this many steps, a third of a season, to the next.
constexpr std::size_t STEPS_PER_STAGE = 60;

/// The solver's own verdict counts: a rating skips the solver on grids whose filled cells all give themselves away.
bool isPlayable(const ReferenceGrid& solution) {
    // An empty grid leaves no cell undecided, so without the count of blocs it would pass as
    // solved.
    return solution.countBlocs(Grid::PLAIN) > 0 && undecidedCells(solution) == 0;
}

void checkRandomRecord(BoRandomGrid& record, Findings& findings) {
    record.displayTraces = false;
    for (const int counter : CHECKED_COUNTERS) {
        // The counter has to be set before the grid is drawn, and record.grid() below is the grid
        // just drawn.
        record.setTries(counter);
        const int difficulty = record.randomizeGrid().difficulty;
        // The bound depends on the target: the drawn grid's rating may lie above or below it by
        // diffBound at most.
        findings.expect(isPlayable(*record.grid()) &&
                            std::abs(difficulty - record.difficulty()) <= BoRandomGrid::diffBound(record.difficulty()),
                        "grid {} yields no solvable grid near its target", record.id());
    }
}

void checkRecords(const StaticData& data, Findings& findings) {
    std::set<int> ids;
    for (const Ref<BoDataGrid>& record : data.grids().grids()) {
        // Reported at the second grid with the id, as insert then adds nothing.
        findings.expect(ids.insert(record->id()).second, "two grids have the id {}", record->id());
        if (const auto random = record.as<BoRandomGrid>()) {
            checkRandomRecord(*random, findings);
        } else {
            // May be empty, which is reported like an unsolvable grid and not dereferenced.
            const std::optional<ReferenceGrid>& solution = record->refGrid();
            findings.expect(solution && isPlayable(solution->cropEmpties()), "grid {} is not solved by line logic",
                            record->id());
        }
    }
}

void checkBonusGroup(StaticData& data, Findings& findings) {
    BoGridsByGroup& groups = data.gridsByGroup();
    for (const int side : SIZE_CLASSES) {
        const int count = groups.getGridCountOfGroup(BoGridsByGroup::GROUP_BONUS, side);
        findings.expect(count > 0, "the bonus group has no grid of width {}", side);
        // Does not run when the count is 0, which is already a finding.
        for (int index = 0; index < count; ++index) {
            const Ref<BoDataGrid> record = groups.getGridOfGroupByIndex(BoGridsByGroup::GROUP_BONUS, index, side);
            findings.expect(record->refTime() > 0, "bonus grid {} has no reference time", record->id());
        }
    }
    for (const int model : BONUS_MODELS) {
        findings.expect(data.distribs().getDistribById(model) != nullptr, "distribution model {} is missing", model);
    }
}

void checkSubstitutes(StaticData& data, Findings& findings) {
    for (const int group : {BoGridsByGroup::GROUP_PICTURE, BoGridsByGroup::GROUP_SYMBOL}) {
        for (const int side : SIZE_CLASSES) {
            findings.expect(data.gridsByGroup().getGridCountOfGroup(group, side) > 0,
                            "group {} has no grid of width {}", group, side);
        }
        // Asks for index 0 each time, and so relies on the group not offering a grid again once it
        // was given. The loop ends when nothing is left.
        while (const auto record = data.gridsByGroup().getGridOfGroupByIndex(group, 0)) {
            // The inversion is done on a clone, so the record keeps its picture.
            findings.expect(isPlayable(record->clone()->inverse()->refGrid()->cropEmpties()),
                            "the inverse of grid {} is not solved by line logic", record->id());
        }
    }
    for (const Ref<BoWorld>& world : data.worlds().worlds()) {
        // Leaves out width 5, which GameDataWriter does not trace for a pool either.
        for (const int side : SIZE_CLASSES | std::views::drop(1)) {
            findings.expect(data.gridsByWorld().getGridCountOfWorld(world, side) > 0,
                            "world {} has no grid of width {}", world->name(), side);
        }
    }
}

/// The summed difficulty of the steps' last grids, stage by stage.
std::vector<int> stageDifficulties(const StaticData& data, int sagaId) {
    std::vector<int> stages;
    std::size_t count = 0;
    for (const Ref<BoStep>& step : stepsOfQuest(data, sagaId)) {
        // Steps 0 to 59 form the first stage and step 60 opens the second. A step without grids
        // adds no difficulty but still counts towards the 60. With 125 steps the third stage sums
        // only 5, which checkRise would see as a fall.
        if (count++ % STEPS_PER_STAGE == 0) {
            stages.push_back(0);
        }
        if (!step->grids().empty()) {
            stages.back() += DifficultyComputer::compute(step->grids().back()->grid().cropEmpties()).difficulty;
        }
    }
    return stages;
}

void checkRise(const StaticData& data, Findings& findings) {
    const auto main = stageDifficulties(data, BoSaga::MAIN_SAGA_ID);
    const auto legendary = stageDifficulties(data, BoSaga::HARD_SAGA_ID);
    // Equal neighbours within a quest pass, but each main stage must be strictly below the
    // legendary stage at the same place, and both quests need the same number of stages. With 10
    // 20 against 15 20 the second pair fails.
    findings.expect(std::ranges::is_sorted(main) && std::ranges::is_sorted(legendary) &&
                        std::ranges::equal(main, legendary, std::less()),
                    "difficulty must rise, and be higher in the legendary quest: {} against {}", fmt::join(main, " "),
                    fmt::join(legendary, " "));
}

}

void checkGrids(StaticData& data, Findings& findings) {
    checkRecords(data, findings);
    checkBonusGroup(data, findings);
    checkSubstitutes(data, findings);
    checkRise(data, findings);
    // Each size is looked up as a square, with the side as both width and height.
    for (const int side : SIZE_CLASSES) {
        findings.expect(data.global().gridInitTime(side) > 0 && data.global().trapBaseDp(side, side) > 0,
                        "grid_tuning needs a time and a health for size {}", side);
    }
}

}
