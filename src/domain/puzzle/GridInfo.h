#pragma once

namespace quarrow::inline domain {

/// What solving or rating a grid found.
struct GridInfo {
    int passes = 0;     ///< Sweeps over the rows and columns.
    int guesses = 0;    ///< Line solutions that decided at least one cell.
    int remaining = 0;  ///< Cells left undecided.
    int difficulty = 0; ///< Set by DifficultyComputer only.

    bool operator==(const GridInfo&) const = default;
};

}
