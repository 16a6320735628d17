#pragma once

#include "platform/core/Geometry.h"

namespace quarrow::inline features {

/// Where the settings panel stands and what its body covers. The tablet's slides in from the left edge over the whole
/// height. The phone's rises from the bottom edge across the whole width, and on a grid it stays below the pause
/// screen's texts, and ends under the sound and music toggles while there are no purchase buttons to show below them.
/// The pages are those of the tablet, a column of `PAGE_WIDTH` as tall as the tablet's stage.
struct PanelShape {
    /// The edge by which the panel is pulled open, on which its side buttons sit.
    enum class Edge { Right, Top };

    Edge edge = Edge::Right;
    /// The body, from the panel's origin.
    Size body;
    /// The panel's place, open and closed.
    Point shown;
    Point hidden;
    /// Where the pages stand in the panel.
    Point page;
    /// Where the sound and music toggles end, in the pages' coordinates. The purchase buttons come under them.
    double togglesBottom = 0;

    /// The tablet's, or the phone's over a grid or elsewhere.
    static PanelShape current(bool overAGrid);

    /// The place of a side button of that size in the panel.
    Point sideButtonAt(Size button) const;
};

}
