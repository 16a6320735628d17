#pragma once

#include "domain/puzzle/Grid.h"
#include "domain/puzzle/GridClues.h"
#include "domain/puzzle/GridInfo.h"

namespace quarrow::inline domain {

/// Rates a solution with one number: the cells the player has to find, less credits for lines and line ends that give
/// themselves away, plus the solver's effort or the cells it cannot decide.
class DifficultyComputer {
public:
    /// Which lines earn credits.
    enum ComputeType { COMPUTE_H_LINES = 1, COMPUTE_V_LINES = 2, COMPUTE_BOTH = 3 };
    static constexpr double BORDERS_COEF = 0.5;

    [[nodiscard]] static GridInfo compute(const ReferenceGrid& solution);
    [[nodiscard]] static GridInfo compute(const ReferenceGrid& solution, const GridClues& clues);
    [[nodiscard]] static GridInfo compute(const ReferenceGrid& solution, const GridClues& clues, Grid start,
                                          ComputeType computeType = COMPUTE_BOTH);
};

}
