#pragma once

#include "domain/gamedata/BezierCurve.h"
#include "pack/campaign/description/Campaign.h"

namespace quarrow::pack {

/// Where a map's pins, path and tiles lie, in whole reference pixels of the 1024×768 screen. The game data and the
/// map's landscape are both made from this.
struct MapLayout {
    /// A tile's texture is a square of this side.
    static constexpr double TILE_SIDE = 96;
    /// What the titles and the menu bar leave of the screen.
    static constexpr double TOP = 120;
    static constexpr double BOTTOM = 678;
    /// How far a pin reaches from its centre: sideways, up with the player's badge, and down with its stars.
    static constexpr double PIN_RADIUS = 28;
    static constexpr double PIN_REACH_UP = 68;
    static constexpr double PIN_REACH_DOWN = 44;

    struct Tile {
        /// The top left corner.
        Point position;
        /// Ends the names of the tile's textures, "various_tile_grey_01" and "various_tile_colored_01".
        std::string id;

        Point centre() const { return position + Point{TILE_SIDE / 2, TILE_SIDE / 2}; }
    };

    explicit MapLayout(const MapPlan& map);

    /// How far a point is from the path, the pins and the tiles; 0 or less on them. Scenery goes where there is room.
    double clearance(Point point) const;

    /// One a step, evenly spaced along the route.
    std::vector<Point> pins;
    /// The curves from each pin to the next.
    std::vector<std::vector<BezierCurve>> legs;
    /// One a treasure, in the same order, each beside its pin.
    std::vector<Tile> tiles;

private:
    void placeTile(Point pin);

    std::vector<Point> _pathPoints;
};

}
