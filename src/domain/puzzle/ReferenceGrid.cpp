/*
 * Keeps a solution as one row-major vector of codes and derives other grids from it. A template's
 * flagged cells flow through updateGridWithPrefill, either into a generated solution with their
 * flags or into the solver's grid without them. Cropping reads the grid through ReferenceLine
 * views to find the border to drop. Apart from inverse, the public methods here leave this grid as
 * it is and return or fill another.
 */
#include "domain/puzzle/ReferenceGrid.h"

#include "domain/puzzle/Grid.h"
#include "domain/puzzle/Line.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace quarrow::inline domain {
namespace {

constexpr int SIZE_CLASS = 5;
constexpr const char* SIZE_MISMATCH = "2 grids are not of the same size, can't update";

// Looked up by the whole code, flags included. Each sign takes two columns, which the frame in
// draw counts on.
constexpr std::array<std::pair<CellCode, std::string_view>, 9> SIGNS{
    {{2, " ?"}, {0, " □"}, {1, " ■"}, {3, " !"}, {17, " ◆"}, {32, " ◇"}, {9, ".◆"}, {8, ".◇"}, {10, ".?"}}};

int roundUpToSizeClass(int side) {
    // Integer division makes this round up: 11 gives 15, while 10 stays 10 and 0 stays 0.
    return (side + SIZE_CLASS - 1) / SIZE_CLASS * SIZE_CLASS;
}

bool isFixed(CellCode code) {
    // The flags must be exactly one of the two; a code that also carries PRE_FILLED_RANDOM is
    // neither fixed nor revealed.
    const CellCode flags = ReferenceGrid::prefillStateFromState(code);
    return flags == ReferenceGrid::PRE_FILLED_PLAIN || flags == ReferenceGrid::PRE_FILLED_EMPTY;
}

bool isRevealed(CellCode code) {
    return ReferenceGrid::prefillStateFromState(code) == ReferenceGrid::PRE_FILLED_RANDOM;
}

bool isMargin(const ReferenceGrid& grid, int index, Orientation orientation) {
    const ReferenceLine line(grid, index, orientation);
    for (int i = 0; i < line.length(); ++i) {
        // Compares the whole code, so an ordinary empty cell (0) keeps its line from being a
        // margin; only 32 counts.
        if (line.getState(i) != ReferenceGrid::PRE_FILLED_EMPTY) {
            return false;
        }
    }
    return true;
}

/// The first and last lines that are not margins; first > last when all are.
std::pair<int, int> innerLines(const ReferenceGrid& grid, Orientation orientation) {
    int first = 0;
    int last = grid.lineCount(orientation) - 1;
    while (first <= last && isMargin(grid, first, orientation)) {
        ++first;
    }
    while (first <= last && isMargin(grid, last, orientation)) {
        --last;
    }
    return {first, last};
}

std::string signOf(CellCode code) {
    const auto* known = std::ranges::find(SIGNS, code, &std::pair<CellCode, std::string_view>::first);
    // A code without a sign shows its last digit and a bracket, still two columns: 4 gives "4]".
    return known != SIGNS.end() ? std::string(known->second) : std::string{std::to_string(code).back(), ']'};
}

}

ReferenceGrid::ReferenceGrid(int width, int height, std::vector<CellCode> states)
    : _width(width), _height(height), _states(std::move(states)) {
    // Checked before the resize, where a negative side cast to std::size_t would become a huge
    // count.
    if (width < 0 || height < 0) {
        throw std::invalid_argument("a grid cannot have a negative size");
    }
    _states.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), EMPTY);
}

ReferenceGrid ReferenceGrid::fromObject(int width, int height, const Json& array) {
    std::vector<CellCode> states;
    if (array.is_array()) {
        for (const Json& code : array) {
            // An entry that yields no integer becomes an empty cell instead of being skipped, so
            // the entries after it keep their positions.
            states.push_back(json::integer(code).value_or(EMPTY));
        }
    }
    return {width, height, std::move(states)};
}

Json ReferenceGrid::toObject() const {
    return _states;
}

int ReferenceGrid::size() const {
    return std::max(_width, _height);
}

int ReferenceGrid::width5() const {
    return roundUpToSizeClass(_width);
}

int ReferenceGrid::height5() const {
    return roundUpToSizeClass(_height);
}

int ReferenceGrid::size5() const {
    return std::max(width5(), height5());
}

int ReferenceGrid::getIndex(int x, int y) const {
    // Each coordinate is checked by itself, because an index alone can hide an overrun: in a
    // 5-wide grid (5, 0) would give 5, the index of (0, 1).
    if (x < 0 || x >= _width || y < 0 || y >= _height) {
        throw std::out_of_range("cell (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the grid");
    }
    return x + y * _width;
}

int ReferenceGrid::indexOfState(CellCode code) const {
    const auto found = std::ranges::find(_states, code);
    return found == _states.end() ? -1 : static_cast<int>(found - _states.begin());
}

int ReferenceGrid::countBlocs(CellCode code) const {
    return static_cast<int>(std::ranges::count(_states, code));
}

int ReferenceGrid::countBlocsOfBasicType(CellCode basic) const {
    // Compares after masking, so a fixed filled cell (17) counts as PLAIN here but not in
    // countBlocs(PLAIN).
    return static_cast<int>(std::ranges::count(_states, basic, basicStateFromState));
}

int ReferenceGrid::countBlocsOfPrefilledType(CellCode flags) const {
    return static_cast<int>(std::ranges::count(_states, flags, prefillStateFromState));
}

std::vector<ReferenceLine> ReferenceGrid::getReferenceLines(Orientation orientation) const {
    std::vector<ReferenceLine> lines;
    lines.reserve(static_cast<std::size_t>(lineCount(orientation)));
    for (int index = 0; index < lineCount(orientation); ++index) {
        lines.emplace_back(*this, index, orientation);
    }
    return lines;
}

Grid ReferenceGrid::cloneAsGrid() const {
    return {_width, _height, _states};
}

Grid ReferenceGrid::unknownPrefill() const {
    std::vector<CellCode> states = _states;
    // Flagged cells keep their whole code, so 17 stays 17 and only codes without flags become
    // UNKNOWN.
    std::ranges::replace_if(
        states, [](CellCode code) { return prefillStateFromState(code) == 0; }, UNKNOWN);
    return {_width, _height, std::move(states)};
}

Grid ReferenceGrid::workingGrid() const {
    Grid grid = Grid::unknown(_width, _height);
    // Without flags 17 becomes 1 and 32 becomes 0, the exact codes that line logic accepts as
    // known.
    updateGridWithPrefill(grid, false);
    return grid;
}

ReferenceGrid ReferenceGrid::createGridWithPrefill(const ReferenceGrid& generated) const {
    // The sides are compared here because updateGridWithPrefill compares only the number of cells,
    // which is 12 for both 3 × 4 and 4 × 3.
    if (generated._width != _width || generated._height != _height) {
        throw std::invalid_argument(SIZE_MISMATCH);
    }
    Grid merged = generated.cloneAsGrid();
    updateGridWithPrefill(merged);
    return merged.clone();
}

void ReferenceGrid::updateGridWithPrefill(Grid& grid, bool keepPrefill) const {
    if (grid.statesCount() != statesCount()) {
        throw std::invalid_argument(SIZE_MISMATCH);
    }
    for (int index = 0; index < statesCount(); ++index) {
        const CellCode code = getStateAtIndex(index);
        if (!isFixed(code) && !isRevealed(code)) {
            continue;
        }
        if (!keepPrefill) {
            grid.setStateAtIndex(index, basicStateFromState(code));
        } else if (isFixed(code)) {
            // A fixed cell overrides whatever was generated there.
            grid.setStateAtIndex(index, code);
        } else {
            // A revealed cell keeps the generated state and only gains the flag: a generated 1
            // becomes 9, a generated 0 becomes 8.
            grid.setStateAtIndex(index, basicStateFromState(grid.getStateAtIndex(index)) | PRE_FILLED_RANDOM);
        }
    }
}

ReferenceGrid ReferenceGrid::crop(int left, int top, int right, int bottom) const {
    std::vector<CellCode> states;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            states.push_back(getState(x, y));
        }
    }
    return {right - left + 1, bottom - top + 1, std::move(states)};
}

ReferenceGrid ReferenceGrid::cropEmpties() const {
    const auto [left, right] = innerLines(*this, VERTICAL);
    // Nothing but margins, or no cells at all: the grid is returned uncropped. Past this point
    // some cell is not fixed empty, so the rows cannot all be margins either.
    if (left > right) {
        return *this;
    }
    const auto [top, bottom] = innerLines(*this, HORIZONTAL);
    const bool whole = right - left + 1 == _width && bottom - top + 1 == _height;
    return whole ? *this : crop(left, top, right, bottom);
}

void ReferenceGrid::inverse() {
    // Only the exact codes 0 and 1 are swapped, so 17, 32 and UNKNOWN are untouched and a second
    // call restores the grid.
    std::ranges::transform(_states, _states.begin(), stateToInverse);
    _isInverse = !_isInverse;
}

std::string ReferenceGrid::draw(std::string_view title) const {
    std::string rule;
    // Two columns for each cell and one for the space before the right border.
    for (int i = 0; i < 2 * _width + 1; ++i) {
        rule += "─";
    }
    std::string text = std::string(title) + "\n┌" + rule + "┐\n";
    for (int y = 0; y < _height; ++y) {
        text += "│";
        for (int x = 0; x < _width; ++x) {
            text += signOf(getState(x, y));
        }
        text += " │\n";
    }
    return text + "└" + rule + "┘";
}

}
