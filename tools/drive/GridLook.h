#pragma once

#include "domain/session/DataSession.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"

#include <optional>
#include <vector>

namespace quarrow::inline drive {

class Driver;

/// The grid on display. Cells go by their row-major index.
struct GridLook {
    /// None unless a grid screen shows.
    static std::optional<GridLook> take();

    int width = 0;
    int height = 0;
    int pitch = 0;
    /// In the reference frame. A wider gap follows every fifth cell.
    std::vector<Point> centers;
    std::vector<int> solution;
    std::vector<int> cells;
    int health = 0;
    int maxHealth = 0;
    /// A touch would dig now.
    bool playable = false;
    /// The grid's session: each grid of a level has its own.
    Ref<DataSession> session;

    /// The untouched or crossed cells that are to be filled, and the untouched ones that are traps.
    std::vector<std::size_t> unsolved() const;
    std::vector<std::size_t> traps() const;
    Json toJson() const;
};

/// Every cell of the grid that is to be filled is filled.
bool isComplete(const DataSession& grid);
/// Takes the fill tool where it is not the one in hand; false when it was.
bool pickFillTool(Driver& driver);
/// Completes the grid in play by touches, waiting for it to become playable. Throws DriveError when it cannot. False
/// when a popup came over the grid before it was complete, such as the storage popup after a save that failed, which
/// takes the touches until it is answered.
bool solveGrid(Driver& driver);

}
