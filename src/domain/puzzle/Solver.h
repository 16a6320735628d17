#pragma once

#include "domain/puzzle/GridClues.h"
#include "domain/puzzle/GridInfo.h"
#include "domain/puzzle/Line.h"

#include <optional>

namespace quarrow::inline domain {

/// Decides cells by line logic: it packs a line's blocks as far left and as far right as the known cells allow, and
/// what both placements agree on becomes known. Only the exact codes EMPTY and PLAIN count as known, and only UNKNOWN
/// cells are written.
class Solver {
public:
    static constexpr int CONTRADICTION = -1;

    /// Sweeps rows and columns in turn until nothing more is decided or a line contradicts its clues.
    static GridInfo solve(Grid& grid, const GridClues& clues);
    /// The number of cells decided, or CONTRADICTION.
    static int lineSolve(const Line& line, std::span<const int> clues);
    /// The start of every block in the leftmost placement, if there is any placement.
    [[nodiscard]] static std::optional<std::vector<int>> packBlocks(const ReferenceLine& line,
                                                                    std::span<const int> clues);
};

}
