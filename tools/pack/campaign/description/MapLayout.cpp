/*
 * Turns a map's route into pins, path curves and treasure tiles. The corners are rounded into a
 * chain of curves, the chain is sampled, and pins go where the travelled distance is shared out
 * equally; the legs are then cut out of the same curves. Tiles come last, because their search
 * asks clearance(), which reads the path points, the pins and the tiles placed so far. A place on
 * the chain is a single number: 2.5 is the third curve at parameter 0.5.
 */
#include "pack/campaign/description/MapLayout.h"

#include <limits>

namespace quarrow::pack {
namespace {

constexpr int SAMPLES_PER_CURVE = 100;
constexpr int SAMPLES_PER_PATH_POINT = 4;
constexpr double PATH_HALF_WIDTH = 8;

/// Tiles keep off the screen's sides, and off the legendary quest's emblem in the bottom right corner.
constexpr double TILE_LEFT = 24;
constexpr double TILE_RIGHT = 1000;
constexpr Point EMBLEM{927, 618};
constexpr double TILE_ROOM = MapLayout::TILE_SIDE / 2 + 6;
constexpr int TILE_SEARCH_RADIUS = 180;
constexpr int TILE_SEARCH_STEP = 12;
/// A pixel of overlap is as bad as this many pixels of distance from the pin.
constexpr double OVERLAP_COST = 30;

/// A place on a chain of curves: the curve's index plus the parameter within it.
using Place = double;

Point between(Point from, Point to, double share) {
    return from + (to - from) * share;
}

Point rounded(Point point) {
    return {std::round(point.x), std::round(point.y)};
}

/// Each inner corner is the control point of a curve between the middles of its two sides.
std::vector<BezierCurve> roundOff(const std::vector<Point>& route) {
    std::vector<BezierCurve> curves;
    for (std::size_t i = 1; i + 1 < route.size(); ++i) {
        // Neighbouring curves meet in the middle of a side and both run along it there, so the
        // path has no kink. Five corners give three curves.
        curves.push_back({.a = i == 1 ? route.front() : between(route[i - 1], route[i], 0.5),
                          .b = i + 2 == route.size() ? route.back() : between(route[i], route[i + 1], 0.5),
                          .ctrl = route[i]});
    }
    return curves;
}

std::vector<Point> sample(const std::vector<BezierCurve>& curves) {
    std::vector<Point> points;
    for (const BezierCurve& curve : curves) {
        // The parameter stops short of 1, as the next curve starts there. Sample 250 is therefore
        // at place 2.5, which placeOf() relies on.
        for (int i = 0; i < SAMPLES_PER_CURVE; ++i) {
            points.push_back(curve.getPointOnCurve(static_cast<double>(i) / SAMPLES_PER_CURVE));
        }
    }
    points.push_back(curves.back().b);
    return points;
}

/// The indexes of `count` samples at equal distances along the line, its two ends among them.
std::vector<std::size_t> spreadEvenly(const std::vector<Point>& samples, std::size_t count) {
    std::vector<double> travelled{0};
    for (std::size_t i = 1; i < samples.size(); ++i) {
        travelled.push_back(travelled.back() + samples[i - 1].distanceTo(samples[i]));
    }
    std::vector<std::size_t> indexes;
    for (std::size_t stop = 0; stop < count; ++stop) {
        // Needs at least two stops. Five on a path of 1000 pixels have the goals 0, 250, 500, 750
        // and 1000, and each takes the first sample that reaches its goal.
        const double goal = travelled.back() * (static_cast<double>(stop) / static_cast<double>(count - 1));
        indexes.push_back(static_cast<std::size_t>(std::ranges::lower_bound(travelled, goal) - travelled.begin()));
    }
    return indexes;
}

BezierCurve pieceOf(const BezierCurve& curve, double from, double to) {
    // Mixing by `from` and then by `to` gives the control point of the same curve cut to that
    // range. For 0 and 1 it is the old control point.
    const Point control = between(between(curve.a, curve.ctrl, from), between(curve.ctrl, curve.b, from), to);
    return {rounded(curve.getPointOnCurve(from)), rounded(curve.getPointOnCurve(to)), rounded(control)};
}

std::vector<BezierCurve> legBetween(const std::vector<BezierCurve>& curves, Place from, Place to) {
    std::vector<BezierCurve> leg;
    // From 0.6 to 2.3 this takes curve 0 from 0.6 on, all of curve 1, and curve 2 up to 0.3. The
    // bound is strict because the end of the chain has the number of curves as its place, which
    // would index past the last one.
    for (double index = std::floor(from); index < to; ++index) {
        const BezierCurve& curve = curves.at(static_cast<std::size_t>(index));
        leg.push_back(pieceOf(curve, std::max(from - index, 0.0), std::min(to - index, 1.0)));
    }
    return leg;
}

bool tileFits(Point centre) {
    const double half = MapLayout::TILE_SIDE / 2;
    // Being left of the emblem or above it is enough: the centre needs an x of at most 879 or a y
    // of at most 570.
    return centre.x - half >= TILE_LEFT && centre.x + half <= TILE_RIGHT && centre.y - half >= MapLayout::TOP &&
           centre.y + half <= MapLayout::BOTTOM && (centre.x + half <= EMBLEM.x || centre.y + half <= EMBLEM.y);
}

}

MapLayout::MapLayout(const MapPlan& map) {
    const std::vector<BezierCurve> curves = roundOff(map.route);
    const std::vector<Point> samples = sample(curves);
    for (std::size_t i = 0; i < samples.size(); i += SAMPLES_PER_PATH_POINT) {
        _pathPoints.push_back(samples[i]);
    }

    const std::vector<std::size_t> stops = spreadEvenly(samples, map.steps.size());
    const auto placeOf = [&](std::size_t stop) { return static_cast<Place>(stops[stop]) / SAMPLES_PER_CURVE; };
    pins.push_back(map.route.front());
    for (std::size_t stop = 1; stop < stops.size(); ++stop) {
        legs.push_back(legBetween(curves, placeOf(stop - 1), placeOf(stop)));
        // Taken from the leg, so that the pin sits on the same rounded point where the path
        // arrives.
        pins.push_back(legs.back().back().b);
    }
    for (std::size_t step = 0; step < pins.size(); ++step) {
        if (map.steps[step].hasTreasure()) {
            placeTile(pins[step]);
        }
    }
}

double MapLayout::clearance(Point point) const {
    double room = std::numeric_limits<double>::infinity();
    for (const Point onPath : _pathPoints) {
        room = std::min(room, point.distanceTo(onPath) - PATH_HALF_WIDTH);
    }
    for (const Point pin : pins) {
        // A second circle, 44 - 28 = 16 pixels lower, covers the stars under the pin.
        const Point stars = pin + Point{0, PIN_REACH_DOWN - PIN_RADIUS};
        room = std::min(room, std::min(point.distanceTo(pin), point.distanceTo(stars)) - PIN_RADIUS);
    }
    for (const Tile& tile : tiles) {
        room = std::min(room, point.distanceTo(tile.centre()) - TILE_ROOM);
    }
    return room;
}

/// Takes the nearest place with room enough, or else the one that overlaps least.
void MapLayout::placeTile(Point pin) {
    Point best;
    double bestCost = std::numeric_limits<double>::infinity();
    for (int dy = -TILE_SEARCH_RADIUS; dy <= TILE_SEARCH_RADIUS; dy += TILE_SEARCH_STEP) {
        for (int dx = -TILE_SEARCH_RADIUS; dx <= TILE_SEARCH_RADIUS; dx += TILE_SEARCH_STEP) {
            const Point centre = pin + Point{static_cast<double>(dx), static_cast<double>(dy)};
            const double distance = centre.distanceTo(pin);
            // The cost is never below the distance, so a place as far away as the best cost cannot
            // win. The tile must also keep 54 + 28 = 82 pixels from its own pin.
            if (distance >= bestCost || distance < TILE_ROOM + PIN_RADIUS || !tileFits(centre)) {
                continue;
            }
            // At distance 120 with a clearance of 50, the tile lacks 4 pixels and costs 120 + 30 *
            // 4 = 240, so a free place 180 pixels away wins.
            const double cost = distance + OVERLAP_COST * std::max(0.0, TILE_ROOM - clearance(centre));
            if (cost < bestCost) {
                bestCost = cost;
                best = centre;
            }
        }
    }
    const std::size_t number = tiles.size() + 1;
    tiles.push_back({best - Point{TILE_SIDE / 2, TILE_SIDE / 2}, (number < 10 ? "0" : "") + std::to_string(number)});
}

}
