#pragma once

#include "domain/puzzle/ReferenceGrid.h"

namespace quarrow::inline domain {

class Line;

/// A grid that can be written: the player's grid and the solver's working grids.
class Grid : public ReferenceGrid {
public:
    using ReferenceGrid::ReferenceGrid;
    static Grid fromObject(int width, int height, const Json& array);
    static Grid unknown(int width, int height);

    void setState(int x, int y, CellCode code) { stateAt(getIndex(x, y)) = code; }
    void setStateAtIndex(int index, CellCode code) { stateAt(index) = code; }
    [[nodiscard]] std::vector<Line> getLines(Orientation orientation);

    /// The number of sprung traps.
    [[nodiscard]] int totalErrosCount() const;
    [[nodiscard]] bool isPerfect() const { return totalErrosCount() == 0; }
    /// A line is complete once the player has filled every cell that the solution fills.
    [[nodiscard]] bool isHCluesComplete(int row, const ReferenceGrid& solution) const;
    [[nodiscard]] bool isVCluesComplete(int column, const ReferenceGrid& solution) const;
    /// The cells the player worked out: all that were not given after a win, else those filled so far.
    [[nodiscard]] int numSolved(bool won) const;

    [[nodiscard]] std::string toString() const { return draw("Grid"); }
};

}
