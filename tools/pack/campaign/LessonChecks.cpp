/*
 * Checks that the campaign data still fits the tutorial's fixed ids and hints. checkLessons goes
 * through the lesson steps, then the cells that certain grids have to show, then the grids played
 * with one direction of clues, and last the booster unlocks. Solutions come from playedSolution,
 * and a grid without one fails its check just as a wrong one does. What does not hold is reported
 * to Findings.
 */
#include "domain/puzzle/Solver.h"
#include "pack/campaign/CampaignChecks.h"
#include "platform/core/Strings.h"

#include <ranges>

namespace quarrow::pack {
namespace {

constexpr int MAX_LESSON_SIDE = 5;
constexpr int FREEZE_BOOSTER_ID = 13;
/// A booster's lesson has to find its grid within this many steps of the unlock.
constexpr int BOOSTER_LESSON_STEPS = 2;

struct Lesson {
    int mapId;
    int index;
    int stepId;
    std::vector<int> gridIds;
};

/// The ids by which the tutorial finds its scripts, texts and guides.
const std::vector<Lesson> LESSONS{
    {30, 0, 1101, {3561, 3562, 3563, 3565, 3566, 3567, 3573}},
    {30, 1, 1102, {3574, 3568, 3569, 3570, 3571, 3572}},
    {30, 2, 1103, {3328, 3329, 3330}},
    {30, 3, 1104, {3369, 3371, 3578}},
    {30, 4, 1105, {3374, 3375, 3376}},
    {30, 5, 1106, {3576, 3577, 3575}},
    {30, 6, 1107, {3579, 3580, 3581}},
    {30, 7, 1108, {3383, 3384, 3385, 3386}},
    {30, 8, 1109, {3387, 3388, 3389, 3390}},
    {30, 9, 1110, {3392, 3393, 3582, 3583, 3584}},
    {34, 1, 1082, {3626}},
};

/// The cells that the tutorial points at or waits for, from the top left: X filled, . empty, ? either.
const std::map<int, std::string_view> REQUIRED_CELLS{
    {3561, "X"},
    {3568, "?. ?. ?."},
    {3570, ".?.?. .?.?. .?.?. .?.?."},
    {3571, "..... XXXXX XXXXX ....."},
    {3572, "X??. X??. XXX. X??."},
    {3328, "XXX XX X"},
    {3329, "XXX X.X XXX"},
    {3369, "? XXXX .... ...."},
    {3371, ".... XXXX"},
    {3578, "? XXXX"},
    {3376, "??X ??. ??X ??X"},
    {3577, "..... .???. .???. .???. ....."},
    {3575, "?X ?XX ??XX ???X"},
    {3580, "XXXXX"},
    {3581, "?X ?XX ?XXX ??XX"},
    {3584, "X???X XXXXX X???X XXXXX"},
    {3626, "..... .X.X. ..... .X.X. ....."},
    {3643, "X . X"},
    {3648, "XX ?X"},
    {3654, "?XX ?XX ?XX"},
    {3657, "XXX X.X XXX"},
    {3664, "??X ??. ??X ??X"},
};

/// The grids that show the clues of their rows only, and of their columns only.
const std::map<Orientation, std::vector<int>> ONE_WAY_GRIDS{
    {HORIZONTAL, {3561, 3562, 3563, 3646, 3647, 3676, 3677, 3678}},
    {VERTICAL, {3565, 3566, 3643, 3644, 3645, 3671, 3672, 3673, 3674}},
};

// Empty when the id has no record or the record has no fixed solution. Cropping the empty margins
// makes (0, 0) the corner of the picture itself, which is where REQUIRED_CELLS starts counting.
std::optional<ReferenceGrid> playedSolution(const StaticData& data, int gridId) {
    const Ref<BoDataGrid> record = data.grids().getGridById(gridId);
    if (!record) {
        return std::nullopt;
    }
    const std::optional<ReferenceGrid>& solution = record->refGrid();
    return solution ? std::optional(solution->cropEmpties()) : std::nullopt;
}

// Each word of the pattern is a row from the top, and cells to the right of it or below it are not
// looked at. So "? XXXX" accepts a grid at least four wide and two high whose second row starts
// with four filled cells.
bool shows(const ReferenceGrid& solution, std::string_view pattern) {
    int y = 0;
    for (const std::string& row : split(pattern, " ")) {
        // A pattern larger than the grid fails, even where it holds nothing but question marks.
        if (y >= solution.height() || std::ssize(row) > solution.width()) {
            return false;
        }
        for (int x = 0; const char cell : row) {
            // Any character other than X and ? demands a cell that is not filled.
            if (cell != '?' && solution.isPlain(x, y) != (cell == 'X')) {
                return false;
            }
            ++x;
        }
        ++y;
    }
    return true;
}

// Solves the lines of one direction by their own clues and ignores the other direction. These
// lines share no cells, so none can help another and their order does not matter.
bool solvesOneWay(const ReferenceGrid& solution, Orientation orientation) {
    const GridClues clues(solution);
    Grid grid = solution.workingGrid();
    for (int index = 0; index < grid.lineCount(orientation); ++index) {
        Solver::lineSolve({grid, index, orientation}, clues.ofLine(index, orientation));
    }
    return grid.countBlocs(Grid::UNKNOWN) == 0;
}

void checkLesson(const StaticData& data, const Lesson& lesson, Findings& findings) {
    const auto spot = data.maps().getMapById(lesson.mapId)->positions().getStepById(lesson.index);
    const Ref<BoStep> step = data.steps().getStepById(lesson.stepId);
    // Everything below reads the step, so a missing or misplaced one ends the check of this
    // lesson.
    if (!findings.expect(spot && step && spot->stepId == lesson.stepId, "map {} must hold step {} at index {}",
                         lesson.mapId, lesson.stepId, lesson.index)) {
        return;
    }
    // Order and number count as well as the ids: the same grids in another order fail.
    findings.expect(std::ranges::equal(step->grids(), lesson.gridIds, {}, &BoGrid::id),
                    "step {} must play the grids {}", lesson.stepId, fmt::join(lesson.gridIds, ", "));
    for (const Ref<BoGrid>& grid : step->grids()) {
        findings.expect(grid->type() == BoDataGrid::TYPE_PIXEL_ART && !grid->hasTimeLimit() &&
                            grid->width() <= MAX_LESSON_SIDE && grid->height() <= MAX_LESSON_SIDE,
                        "grid {} must be drawn, untimed and at most 5x5", grid->id());
    }
}

/// The time freezer is taught on the last grid of a star step, the others on an untimed grid.
bool canTeach(const BoStep& step, int boosterId) {
    return std::ranges::any_of(step.grids(), [&](const Ref<BoGrid>& grid) {
        // any_of does not run this for a step without grids, so back() has a grid to return.
        const bool fits = boosterId == FREEZE_BOOSTER_ID
                              ? grid == step.grids().back() && step.type() == BoStep::TYPE_STAR
                              : !grid->hasTimeLimit();
        return fits && !grid->isBoosterDisabled(boosterId);
    });
}

}

void checkLessons(const StaticData& data, Findings& findings) {
    for (const Lesson& lesson : LESSONS) {
        checkLesson(data, lesson, findings);
    }
    for (const auto& [id, pattern] : REQUIRED_CELLS) {
        const auto solution = playedSolution(data, id);
        findings.expect(solution && shows(*solution, pattern), "grid {} must show the cells {}", id, pattern);
    }
    for (const auto& [orientation, ids] : ONE_WAY_GRIDS) {
        for (const int id : ids) {
            const auto solution = playedSolution(data, id);
            findings.expect(solution && solvesOneWay(*solution, orientation),
                            "grid {} must be solved by the clues that it shows", id);
        }
    }
    const std::vector<Ref<BoStep>> steps = stepsOfQuest(data, BoSaga::MAIN_SAGA_ID);
    for (const BoosterUnlock& unlock : StaticGameData::boosterUnlockByLevel()) {
        // Dropping as many steps as the unlock's level leaves those that come after it: an unlock
        // at level 7 looks at the eighth and ninth steps. Near the end of the quest fewer are
        // left, and with none the check fails.
        const auto following = steps | std::views::drop(unlock.level) | std::views::take(BOOSTER_LESSON_STEPS);
        findings.expect(
            std::ranges::any_of(following, [&](const auto& step) { return canTeach(*step, unlock.itemId); }),
            "booster {} meets no grid for its lesson right after level {}", unlock.itemId, unlock.level);
    }
}

}
