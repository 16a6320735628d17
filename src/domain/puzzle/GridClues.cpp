/*
 * Reads each row and column of a solution once and stores the lengths of its runs under the
 * orientation. The sums are worked out from these lists on request.
 */
#include "domain/puzzle/GridClues.h"

#include "domain/puzzle/Line.h"

#include <numeric>

namespace quarrow::inline domain {
namespace {

LineClues runsOf(const ReferenceLine& line) {
    LineClues runs;
    // Runs need a gap between them, so nine cells hold five at most.
    runs.reserve(static_cast<std::size_t>(line.length() + 1) / 2);
    bool inRun = false;
    for (int i = 0; i < line.length(); ++i) {
        const bool filled = line.isPlain(i);
        if (filled && inRun) {
            ++runs.back();
        } else if (filled) {
            runs.push_back(1);
        }
        // An empty cell ends the run, so the next filled one starts a new entry.
        inRun = filled;
    }
    return runs;
}

std::uint32_t sumOf(const LineClues& clues, bool gaps) {
    return static_cast<std::uint32_t>(gaps ? shortestLineFor(clues) : std::reduce(clues.begin(), clues.end()));
}

}

GridClues::GridClues(const ReferenceGrid& solution) {
    for (const Orientation orientation : {HORIZONTAL, VERTICAL}) {
        for (const ReferenceLine& line : solution.getReferenceLines(orientation)) {
            _clues.at(orientation).push_back(runsOf(line));
        }
    }
}

std::uint32_t GridClues::hCluesSum(int row, bool gaps) const {
    return sumOf(ofLine(row, HORIZONTAL), gaps);
}

std::uint32_t GridClues::vCluesSum(int column, bool gaps) const {
    return sumOf(ofLine(column, VERTICAL), gaps);
}

int shortestLineFor(std::span<const int> clues) {
    // Runs of 3, 1 and 2 take 6 + 3 - 1 = 8 cells.
    return std::reduce(clues.begin(), clues.end()) + static_cast<int>(clues.size()) - 1;
}

}
