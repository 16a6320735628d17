/*
 * Reduces a row or column to an offset and a signed stride into the grid's row-major cells, so
 * reading it backwards changes two numbers and copies no cells.
 */
#include "domain/puzzle/Line.h"

#include <stdexcept>

namespace quarrow::inline domain {

ReferenceLine::ReferenceLine(const ReferenceGrid& grid, int index, Orientation orientation, bool invert)
    : _grid(grid),
      _offset(orientation == HORIZONTAL ? index * grid.width() : index),
      _stride(orientation == HORIZONTAL ? 1 : grid.width()),
      _length(orientation == HORIZONTAL ? grid.width() : grid.height()) {
    if (index < 0 || index >= grid.lineCount(orientation)) {
        throw std::out_of_range("line " + std::to_string(index) + " is outside the grid");
    }
    if (invert) {
        reverse();
    }
}

int ReferenceLine::countBlocsOfBasicType(CellCode basic) const {
    int count = 0;
    for (int i = 0; i < _length; ++i) {
        count += Grid::basicStateFromState(getState(i)) == basic ? 1 : 0;
    }
    return count;
}

void ReferenceLine::reverse() {
    // The offset goes first because getIndex still needs the old stride: row 1 of a 5-wide grid
    // goes from offset 5, stride 1 to offset 9, stride -1.
    _offset = getIndex(_length - 1);
    _stride = -_stride;
}

Line Line::invert() const {
    Line inverted = *this;
    inverted.reverse();
    return inverted;
}

}
