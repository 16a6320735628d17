#pragma once

#include "domain/puzzle/Grid.h"

#include <functional>

namespace quarrow::inline domain {

/// A read-only view of one row or column. Like a span, it must not outlive its grid.
class ReferenceLine {
public:
    /// With `invert` the view starts at the line's last cell.
    ReferenceLine(const ReferenceGrid& grid, int index, Orientation orientation, bool invert = false);

    [[nodiscard]] int length() const { return _length; }
    [[nodiscard]] int getIndex(int i) const { return _offset + i * _stride; }
    [[nodiscard]] CellCode getState(int i) const { return _grid.get().getStateAtIndex(getIndex(i)); }
    [[nodiscard]] bool isPlain(int i) const { return Grid::isPlain(getState(i)); }
    [[nodiscard]] int countBlocsOfBasicType(CellCode basic) const;

protected:
    void reverse();

private:
    std::reference_wrapper<const ReferenceGrid> _grid;
    int _offset;
    int _stride;
    int _length;
};

/// A view of one row or column through which the grid can be written.
class Line : public ReferenceLine {
public:
    Line(Grid& grid, int index, Orientation orientation, bool invert = false)
        : ReferenceLine(grid, index, orientation, invert), _writableGrid(grid) {}

    void setState(int i, CellCode code) const { _writableGrid.get().setStateAtIndex(getIndex(i), code); }
    /// The same cells, read from the other end.
    [[nodiscard]] Line invert() const;

private:
    std::reference_wrapper<Grid> _writableGrid;
};

}
