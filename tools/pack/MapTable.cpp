/*
 * Turns the campaign's maps into the table that a landscape is drawn from. Each map is laid out
 * once by MapLayout, and its row takes the pins, tiles and road from that one layout, so that they
 * agree with each other. Places are given twice, as a nested table and as one string of points.
 */
#include "pack/MapTable.h"

#include "pack/campaign/description/MapLayout.h"

#include <fmt/format.h>

namespace quarrow::pack {
namespace {

std::string written(Point point) {
    return numberText(point.x) + " " + numberText(point.y);
}

/// A table of places with ids from 1, and the same places as `distance` takes them.
struct Places {
    // Ids follow the order of the calls, and two places give the points "x1 y1;x2 y2;", closing
    // semicolon included. An x or y already among the fields would be kept, as insert does not
    // overwrite.
    void add(Point point, std::map<std::string, Value> fields = {}) {
        fields.insert({{"x", point.x}, {"y", point.y}});
        table->push_back(std::make_shared<Row>(Row{std::to_string(table->size() + 1), std::move(fields)}));
        points += written(point) + ";";
    }

    std::shared_ptr<Table> table = std::make_shared<Table>();
    std::string points;
};

// Needs at least one pin, where both texts start. Only the control point and end of a curve are
// written, so each curve must begin where the last one ended. The line replaces each curve by two
// straight parts through its point at 0.5: three curves give seven points.
void describeRoad(const MapLayout& layout, Row& row) {
    std::string path = "M" + written(layout.pins.front()), line = written(layout.pins.front());
    for (const auto& leg : layout.legs) {
        for (const BezierCurve& curve : leg) {
            path += fmt::format("Q{} {}", written(curve.ctrl), written(curve.b));
            line += fmt::format(" {} {}", written(curve.getPointOnCurve(0.5)), written(curve.b));
        }
    }
    row.fields.insert({{"road", path}, {"line", line}});
}

Row describe(const MapPlan& map) {
    const MapLayout layout(map);
    Places pins, tiles;
    for (const Point pin : layout.pins) {
        pins.add(pin);
    }
    for (std::size_t i = 0; i < layout.tiles.size(); ++i) {
        // Tiles and treasures are matched by index, so the map needs a treasure for each tile.
        tiles.add(layout.tiles[i].centre(), {{"suffix", layout.tiles[i].id}, {"art", map.treasures[i].illustration}});
    }

    Row row{map.pack,
            {{"number", map.id},
             {"world", map.world()},
             {"quest", map.sagaId},
             {"order", map.order},
             {"pins", std::shared_ptr<const Table>(pins.table)},
             {"tiles", std::shared_ptr<const Table>(tiles.table)},
             {"pinSpots", pins.points},
             {"tileSpots", tiles.points}}};
    describeRoad(layout, row);
    return row;
}

}

Given mapTable(const std::filesystem::path& contentDirectory) {
    const Campaign campaign(contentDirectory);
    auto maps = std::make_shared<Table>();
    for (const MapPlan& map : campaign.maps) {
        maps->push_back(std::make_shared<Row>(describe(map)));
    }

    Given given;
    given.names.bind("maps", std::shared_ptr<const Table>(maps));
    // Subfolders are listed but not entered, and the order is whatever the file system gives.
    for (const auto& entry : std::filesystem::directory_iterator(campaign.directory)) {
        given.files.push_back(entry.path());
    }
    return given;
}

}
