/*
 * Turns the JSON layout of a map into spots, paths and tiles, then answers lookups on them. The
 * constructor reads the spots first, because each path copies its two end spots out of that list.
 * A path end that matches no spot, or a tile without a name, stops construction with
 * GameDataError. Once built, the lookups return copies, and an unknown index or id gives an empty
 * optional instead of an error.
 */
#include "domain/gamedata/MapPositions.h"

#include "domain/gamedata/RecordFields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

// A coordinate that has no numeric reading becomes 0, so an incomplete point does not stop the
// load.
Point pointOf(const Json& record, std::string_view xKey, std::string_view yKey) {
    return {json::number(json::field(record, xKey)).value_or(0), json::number(json::field(record, yKey)).value_or(0)};
}

std::vector<BezierCurve> curvesOf(const Json& path) {
    std::vector<BezierCurve> curves;
    for (const Json& curve : fields::list(path, "curves")) {
        curves.push_back({pointOf(curve, "aX", "aY"), pointOf(curve, "bX", "bY"), pointOf(curve, "ctrlX", "ctrlY")});
    }
    return curves;
}

MapTile tileOf(const Json& record) {
    if (!json::has(record, "name")) {
        throw GameDataError("a tile has no name");
    }
    const std::string name = fields::text(record, "name");
    // Just the part after the last underscore is kept: "various_tile_grey_12" and "12" both give
    // the id "12", to which activeName and lockedName add their own prefixes.
    const std::size_t separator = name.rfind('_');
    return {pointOf(record, "x", "y"), separator == std::string::npos ? name : name.substr(separator + 1)};
}

template <class T>
std::optional<T> elementAt(const std::vector<T>& list, int index) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    return index >= 0 && index < std::ssize(list) ? std::optional(list[static_cast<std::size_t>(index)]) : std::nullopt;
}

}

MapPositions::MapPositions(const Json& positions) {
    for (const Json& spot : fields::list(positions, "steps")) {
        // The id is the list's size before the insertion, hence the spot's own position, which
        // lets getStepById index the list directly. The step_id from the file is a separate
        // number.
        _steps.push_back({.id = static_cast<int>(_steps.size()),
                          .stepId = fields::integer(spot, "step_id"),
                          .type = fields::text(spot, "type"),
                          .x = fields::integer(spot, "x"),
                          .y = fields::integer(spot, "y")});
    }
    for (const Json& path : fields::list(positions, "curves")) {
        _curves.push_back({pathEnd(path, "step_a"), pathEnd(path, "step_b"), curvesOf(path)});
    }
    for (const Json& tile : fields::list(positions, "tiles")) {
        _tiles.push_back(tileOf(tile));
    }
}

MapPositions::Step MapPositions::pathEnd(const Json& path, std::string_view key) const {
    // The file names a path's ends by spot index, not by step_id. A value that is no integer
    // becomes -1, which no spot has, and so ends in the same error as an index past the end.
    if (const auto step = getStepById(json::integer(json::field(path, key)).value_or(-1))) {
        return *step;
    }
    throw GameDataError(fmt::format("the {} of a path is not one of the spots", key));
}

std::optional<MapPositions::Step> MapPositions::getStepById(int index) const {
    return elementAt(_steps, index);
}

std::optional<MapPositions::Step> MapPositions::getStepByStepId(int stepId) const {
    // Searches in file order, so the first spot wins if two share a step_id.
    const auto found = std::ranges::find(_steps, stepId, &Step::stepId);
    return found == _steps.end() ? std::nullopt : std::optional(*found);
}

std::optional<MapTile> MapPositions::getTile(int index) const {
    return elementAt(_tiles, index);
}

std::optional<MapPositions::Path> MapPositions::getPathFromStep(const Step& step) const {
    const auto found = std::ranges::find_if(
        _curves, [&](const Path& path) { return path.stepA.id == step.id || path.stepB.id == step.id; });
    return found == _curves.end() ? std::nullopt : std::optional(*found);
}

}
