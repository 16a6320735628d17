#pragma once

#include "platform/core/Json.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarrow::inline domain {

class Grid;
class ReferenceLine;

/// A basic state in bits 0-2 and prefill flags in bits 3-5; the constants are on ReferenceGrid.
using CellCode = int;

enum Orientation { HORIZONTAL = 0, VERTICAL = 1 };

/// A solution: a rectangle of cell codes in row-major order, (0, 0) at the top left.
/// Reaching outside the grid throws std::out_of_range.
class ReferenceGrid {
public:
    static constexpr int MAX_SIZE = 20;

    static constexpr CellCode EMPTY = 0;
    static constexpr CellCode PLAIN = 1;
    static constexpr CellCode UNKNOWN = 2;
    static constexpr CellCode ERROR = 3;      ///< A sprung trap.
    static constexpr CellCode WAIT = 4;       ///< Being dug.
    static constexpr CellCode FLAG = 5;       ///< Crossed out.
    static constexpr CellCode ERROR_TRAP = 6; ///< A sprung trap of the stronger kind.
    static constexpr CellCode BASIC_MASK = 7;

    static constexpr CellCode PRE_FILLED_RANDOM = 8; ///< Shown from the start, whatever was generated there.
    static constexpr CellCode PRE_FILLED_PLAIN = 16; ///< Fixed and shown filled; the whole code is 17.
    static constexpr CellCode PRE_FILLED_EMPTY = 32; ///< Fixed and shown empty.
    static constexpr CellCode PRE_FILLED_MASK = PRE_FILLED_RANDOM | PRE_FILLED_PLAIN | PRE_FILLED_EMPTY;

    /// `states` is cut, or extended with empty cells, to width × height.
    ReferenceGrid(int width, int height, std::vector<CellCode> states = {});
    static ReferenceGrid fromObject(int width, int height, const Json& array);
    [[nodiscard]] Json toObject() const;

    static constexpr CellCode basicStateFromState(CellCode code) { return code & BASIC_MASK; }
    static constexpr CellCode prefillStateFromState(CellCode code) { return code & PRE_FILLED_MASK; }
    static constexpr bool isPlain(CellCode code) { return basicStateFromState(code) == PLAIN; }
    static constexpr CellCode stateToInverse(CellCode code) {
        return code == EMPTY ? PLAIN : code == PLAIN ? EMPTY : code;
    }

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] int size() const;
    /// The sides rounded up to a multiple of 5: the board's size class.
    [[nodiscard]] int width5() const;
    [[nodiscard]] int height5() const;
    [[nodiscard]] int size5() const;
    [[nodiscard]] bool isInverse() const { return _isInverse; }

    [[nodiscard]] std::span<const CellCode> states() const { return _states; }
    [[nodiscard]] int statesCount() const { return static_cast<int>(_states.size()); }
    [[nodiscard]] int getIndex(int x, int y) const;
    [[nodiscard]] CellCode getState(int x, int y) const { return getStateAtIndex(getIndex(x, y)); }
    [[nodiscard]] CellCode getStateAtIndex(int index) const { return _states.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] bool isPlain(int x, int y) const { return isPlain(getState(x, y)); }

    /// The first index holding exactly `code`, or -1.
    [[nodiscard]] int indexOfState(CellCode code) const;
    [[nodiscard]] int countBlocs(CellCode code) const;
    [[nodiscard]] int countFullBlocs() const { return countBlocsOfBasicType(PLAIN); }
    [[nodiscard]] int countBlocsOfBasicType(CellCode basic) const;
    [[nodiscard]] int countBlocsOfPrefilledType(CellCode flags) const;

    /// The number of rows (HORIZONTAL) or of columns (VERTICAL).
    [[nodiscard]] int lineCount(Orientation orientation) const { return orientation == HORIZONTAL ? _height : _width; }
    [[nodiscard]] std::vector<ReferenceLine> getReferenceLines(Orientation orientation) const;

    [[nodiscard]] ReferenceGrid clone() const { return {_width, _height, _states}; }
    [[nodiscard]] Grid cloneAsGrid() const;
    /// The player's starting grid: everything unknown but the prefilled cells.
    [[nodiscard]] Grid unknownPrefill() const;
    /// The solver's starting grid: likewise, but the prefilled cells lose their flags.
    [[nodiscard]] Grid workingGrid() const;
    /// Merges this template's prefilled cells into a generated solution of the same size.
    [[nodiscard]] ReferenceGrid createGridWithPrefill(const ReferenceGrid& generated) const;
    void updateGridWithPrefill(Grid& grid, bool keepPrefill = true) const;

    /// The bounds are included.
    [[nodiscard]] ReferenceGrid crop(int left, int top, int right, int bottom) const;
    /// Drops the outer rows and columns made of fixed empty cells only.
    [[nodiscard]] ReferenceGrid cropEmpties() const;
    /// Swaps filled and empty cells; prefilled ones stay.
    void inverse();

    [[nodiscard]] std::string toString() const { return draw("ReferenceGrid"); }
    bool operator==(const ReferenceGrid&) const = default;

protected:
    CellCode& stateAt(int index) { return _states.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] std::string draw(std::string_view title) const;

private:
    int _width;
    int _height;
    std::vector<CellCode> _states;
    bool _isInverse = false;
};

}
