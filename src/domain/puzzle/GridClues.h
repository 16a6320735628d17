#pragma once

#include "domain/puzzle/ReferenceGrid.h"

#include <array>
#include <cstdint>

namespace quarrow::inline domain {

/// The lengths of the runs of filled cells in one line, in order; empty for a line without any.
using LineClues = std::vector<int>;

/// The clues of every row and column of a solution.
class GridClues {
public:
    explicit GridClues(const ReferenceGrid& solution);

    /// One entry a row, read from left to right.
    [[nodiscard]] const std::vector<LineClues>& hClues() const { return _clues[HORIZONTAL]; }
    /// One entry a column, read from top to bottom.
    [[nodiscard]] const std::vector<LineClues>& vClues() const { return _clues[VERTICAL]; }
    [[nodiscard]] const LineClues& ofLine(int index, Orientation orientation) const {
        return _clues.at(orientation).at(static_cast<std::size_t>(index));
    }

    /// With `gaps`, the shortest line that holds the clues. That wraps around for a line without clues, so it never
    /// equals a line's length.
    [[nodiscard]] std::uint32_t hCluesSum(int row, bool gaps = false) const;
    [[nodiscard]] std::uint32_t vCluesSum(int column, bool gaps = false) const;

private:
    std::array<std::vector<LineClues>, 2> _clues;
};

/// The cells that the runs and the gaps between them take up; -1 without runs.
[[nodiscard]] int shortestLineFor(std::span<const int> clues);

}
