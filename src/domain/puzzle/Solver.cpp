#include "domain/puzzle/Solver.h"

#include <algorithm>
#include <bit>
#include <ranges>
#include <stdexcept>

namespace quarrow::inline domain {
namespace {

/// A set of positions on a line, bit i for position i.
using Positions = std::uint64_t;

constexpr int POSITION_BITS = 64;
/// Leaves room for the two positions past the line's end.
constexpr int MAX_LINE_LENGTH = POSITION_BITS - 2;
constexpr std::size_t MAX_BLOCKS = (MAX_LINE_LENGTH + 1) / 2;

using Starts = std::array<int, MAX_BLOCKS>;

constexpr Positions below(int position) {
    return (Positions{1} << position) - 1;
}

/// What is known of a line.
struct Known {
    int length = 0;
    Positions filled = 0;
    Positions empty = 0;

    explicit Known(const ReferenceLine& line) : length(line.length()) {
        if (length > MAX_LINE_LENGTH) {
            throw std::length_error("the line is too long to solve");
        }
        for (int i = 0; i < length; ++i) {
            const CellCode code = line.getState(i);
            filled |= Positions{code == Grid::PLAIN} << i;
            empty |= Positions{code == Grid::EMPTY} << i;
        }
    }

    /// Where a block can start so that it covers no empty cell and is not followed by a filled one.
    [[nodiscard]] Positions startsFitting(int block) const {
        const Positions coverable = ~empty & below(length);
        Positions starts = ~filled >> block;
        for (int i = 0; i < block; ++i) {
            starts &= coverable >> i;
        }
        return starts;
    }

    /// The positions from which one of `targets` is reached by walking right without passing a filled cell.
    [[nodiscard]] Positions leadingTo(Positions targets) const {
        Positions passable = ~filled;
        for (int stride = 1; stride <= length + 1; stride *= 2) {
            targets |= passable & (targets >> stride);
            passable &= passable >> stride;
        }
        return targets;
    }
};

/// Works out, from the last block back, where each block can start such that the rest of the line still fits; taking
/// the first such start for each block in turn then never needs to backtrack.
std::optional<Starts> packLeft(const Known& known, const auto& blocks) {
    const std::size_t count = std::ranges::size(blocks);
    if (count > MAX_BLOCKS) {
        return std::nullopt;
    }

    std::array<Positions, MAX_BLOCKS> viable;
    Positions restFits = known.leadingTo(Positions{1} << (known.length + 1));
    for (std::size_t k = count; k-- > 0;) {
        const int block = blocks[static_cast<int>(k)];
        if (block < 1 || block > known.length) {
            return std::nullopt;
        }
        viable[k] = known.startsFitting(block) & (restFits >> (block + 1));
        restFits = known.leadingTo(viable[k]);
    }
    if ((restFits & 1) == 0) {
        return std::nullopt;
    }

    Starts starts;
    int next = 0;
    for (std::size_t k = 0; k < count; ++k) {
        starts[k] = std::countr_zero(viable[k] & ~below(next));
        next = starts[k] + blocks[static_cast<int>(k)] + 1;
    }
    return starts;
}

/// Sets the undecided cells of [begin, end) and counts them.
int decide(const Line& line, int begin, int end, CellCode code) {
    int decided = 0;
    for (int i = begin; i < end; ++i) {
        if (line.getState(i) == Grid::UNKNOWN) {
            line.setState(i, code);
            ++decided;
        }
    }
    return decided;
}

int solveBlankLine(const Line& line) {
    int decided = 0;
    for (int i = 0; i < line.length(); ++i) {
        if (line.getState(i) == Grid::PLAIN) {
            return Solver::CONTRADICTION;
        }
        decided += decide(line, i, i + 1, Grid::EMPTY);
    }
    return decided;
}

/// One pass over the grid; gives the cells decided, or 0 at a contradiction.
int sweep(Grid& grid, const GridClues& clues, GridInfo& info) {
    int decided = 0;
    for (int index = 0; index < grid.size(); ++index) {
        for (const Orientation orientation : {HORIZONTAL, VERTICAL}) {
            if (index >= grid.lineCount(orientation)) {
                continue;
            }
            const int result = Solver::lineSolve({grid, index, orientation}, clues.ofLine(index, orientation));
            if (result == Solver::CONTRADICTION) {
                return 0;
            }
            info.guesses += result > 0 ? 1 : 0;
            decided += result;
        }
    }
    return decided;
}

}

GridInfo Solver::solve(Grid& grid, const GridClues& clues) {
    GridInfo info;
    do {
        ++info.passes;
    } while (sweep(grid, clues, info) > 0);
    info.remaining = grid.countBlocs(Grid::UNKNOWN);
    return info;
}

int Solver::lineSolve(const Line& line, std::span<const int> clues) {
    if (clues.empty()) {
        return solveBlankLine(line);
    }

    const auto leftmost = packLeft(Known(line), clues);
    const auto mirrored = packLeft(Known(line.invert()), clues | std::views::reverse);
    if (!leftmost || !mirrored) {
        return CONTRADICTION;
    }

    int decided = 0;
    int gapBegin = 0; // Where the previous block ends when it is pushed right.
    for (std::size_t k = 0; k < clues.size(); ++k) {
        const int left = (*leftmost)[k];
        const int right = line.length() - (*mirrored)[clues.size() - 1 - k] - clues[k];
        decided += decide(line, gapBegin, left, Grid::EMPTY);
        decided += decide(line, right, left + clues[k], Grid::PLAIN);
        gapBegin = right + clues[k];
    }
    return decided + decide(line, gapBegin, line.length(), Grid::EMPTY);
}

std::optional<std::vector<int>> Solver::packBlocks(const ReferenceLine& line, std::span<const int> clues) {
    const auto starts = packLeft(Known(line), clues);
    if (!starts) {
        return std::nullopt;
    }
    return std::vector(starts->begin(), starts->begin() + std::ssize(clues));
}

}
