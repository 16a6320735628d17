/*
 * Reads the grid records of the game data into objects that hold size, solution and flags.
 * BoGrids::initialize hands random records to BoRandomGrid and the others to fromObject, which
 * unwraps the grid data and lets describe build the Description that the constructor stores. Type
 * and size codes are looked up in tables, and an unknown code throws out of the load.
 */
#include "domain/gamedata/BoDataGrid.h"

#include "domain/gamedata/BoRandomGrid.h"
#include "domain/gamedata/RecordFields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

/// Looks a code up in a table whose codes start at 1.
auto decode(const auto& table, int code, std::string_view what) {
    // Tested before the subtraction, so the index stays within the table: size code 5 gives
    // SIZES[4], 7 by 7, while 0 and 7 throw.
    if (code < 1 || code > std::ssize(table)) {
        throw GameDataError(fmt::format("gamedata.json, a grid has the unknown {} {}", what, code));
    }
    return table[static_cast<std::size_t>(code - 1)];
}

std::string_view typeOf(const Json& record) {
    return decode(BoDataGrid::TYPES, fields::integer(record, "type"), "type");
}

}

// The flag is read from the member, since the parameter has been moved from by then. This relies
// on _description being declared before _solvableGD.
BoDataGrid::BoDataGrid(Description description)
    : _description(std::move(description)), _solvableGD(_description.solvable) {}

Ref<BoDataGrid> BoDataGrid::fromObject(const Json& record) {
    return make<BoDataGrid>(describe(record, jsonParseGridData(record)));
}

GridSize BoDataGrid::sizeToDimensions(int sizeCode) {
    return decode(SIZES, sizeCode, "size");
}

Json BoDataGrid::jsonParseGridData(const Json& record) {
    const Json& data = json::field(record, "grid_data");
    if (!json::truthy(data)) {
        return nullptr;
    }
    if (!data.is_string()) {
        return data;
    }
    if (auto parsed = json::parse(data.get_ref<const std::string&>())) {
        return std::move(*parsed);
    }
    throw GameDataError(
        fmt::format("gamedata.json, the grid_data of grid {} is not valid JSON", fields::integer(record, "id")));
}

BoDataGrid::Description BoDataGrid::describe(const Json& record, const Json& gridData) {
    Description description{
        .type = typeOf(record), .id = fields::integer(record, "id"), .refTime = fields::integer(record, "ref_time")};
    // Size code 0 keeps the default of 5 by 5. The size must be settled before the grid is read,
    // which takes its width and height from it.
    if (const int sizeCode = fields::integer(record, "size"); sizeCode != 0) {
        description.size = sizeToDimensions(sizeCode);
    }
    if (!gridData.is_null()) {
        const auto [width, height] = description.size;
        description.grid = ReferenceGrid::fromObject(width, height, json::field(gridData, "grid"));
        description.threshold = fields::integer(gridData, "threshold", -1);
        // A missing "solvable" counts as true; only a falsy value that is present clears it.
        description.solvable = !json::has(gridData, "solvable") || json::truthy(json::field(gridData, "solvable"));
    }
    return description;
}

Ref<BoDataGrid> BoDataGrid::clone() const {
    return _description.grid ? make<BoDataGrid>(_description) : nullptr;
}

Ref<BoDataGrid> BoDataGrid::inverse() {
    if (_description.grid) {
        _description.grid->inverse();
    }
    return this;
}

void BoGrids::initialize(const Json& value) {
    for (const Json& record : fields::records(value, field())) {
        // Skips records without a type before typeOf sees them, as it would throw for code 0.
        if (!json::truthy(json::field(record, "type"))) {
            continue;
        }
        const Ref<BoDataGrid> grid = typeOf(record) == BoDataGrid::TYPE_RANDOM
                                         ? Ref<BoDataGrid>(BoRandomGrid::fromObject(record))
                                         : BoDataGrid::fromObject(record);
        _grids.add(grid->id(), grid);
    }
}

}
