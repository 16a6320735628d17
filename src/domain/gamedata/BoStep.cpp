/*
 * Turns step records into star or treasure steps. `BoSteps::initialize` picks out the records that
 * have a type, `readStep` chooses the class, and the shared constructor resolves grid and model
 * ids through `StaticData`. Those tables must therefore be filled first.
 */
#include "domain/gamedata/BoStep.h"

#include "domain/gamedata/RecordFields.h"
#include "domain/gamedata/StaticData.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

constexpr int STAR_CODE = 1;
constexpr int TREASURE_CODE = 2;

// A type that isn't an integer counts as 0 and so ends in the same error as an unknown code such
// as 3.
Ref<BoStep> readStep(const Json& record, const Json& type) {
    switch (json::integer(type).value_or(0)) {
    case STAR_CODE:
        return make<BoRandomStep>(record);
    case TREASURE_CODE:
        return make<BoTreasureStep>(record);
    default:
        throw GameDataError(fmt::format("gamedata.json, step {} has the unknown type {}", fields::integer(record, "id"),
                                        json::write(type)));
    }
}

}

BoStep::BoStep(const Json& record)
    : _id(fields::integer(record, "id")),
      _mapId(fields::integer(record, "map_id")),
      _tag(fields::text(record, "tag")),
      _label(fields::text(record, "label")),
      _description(fields::text(record, "description")),
      _background(fields::text(record, "background")) {
    StaticData& data = StaticData::instance();
    for (const Json& entry : fields::list(record, "grids")) {
        const Ref<BoDataGrid> grid = data.grids().getGridById(fields::integer(entry, "grid_id"));
        if (!grid) {
            // An entry whose grid is unknown is skipped, so a step may end up with fewer grids
            // than its record lists, or none.
            continue;
        }
        BoGrid::Params params{.timeLimit = fields::integer(entry, "time_limit"),
                              .boostersDisabled = fields::integers(json::field(entry, "boosters_disabled")),
                              .debugStepId = _id};
        // The model is looked up per entry, so the grids of one step can use different ones.
        const auto model = data.distribs().getDistribById(fields::integer(entry, "distrib_model_id"));
        _grids.push_back(make<BoGrid>(grid, model, std::move(params)));
    }
}

std::string BoStep::frame() const {
    // A background containing "_light" anywhere gets the light frame; any other text, even an
    // empty one, gets the dark one.
    return containsText(_background, "_light") ? "frame_top_bar_grid_light" : "frame_top_bar_grid_dark";
}

BoRandomStep::BoRandomStep(const Json& record) : BoStep(record) {
    const Json& params = json::field(record, "params");
    _starTimeData = {fields::integer(params, "star1_time"), fields::integer(params, "star2_time"),
                     fields::integer(params, "star3_time")};
}

BoTreasureStep::BoTreasureStep(const Json& record) : BoStep(record) {
    if (const auto itemId = json::integer(json::field(json::field(record, "params"), "item_id"))) {
        _itemInfo = StaticData::instance().itemInfos().getItem(ItemInfoTypes::TREASURE_ITEM, *itemId);
    }
    // Reached both when `item_id` isn't an integer and when the lookup finds no such treasure;
    // throwing here keeps `itemInfo()` from ever being empty on a finished step.
    if (!_itemInfo) {
        throw GameDataError("missing item_id in params");
    }
}

void BoSteps::initialize(const Json& value) {
    for (const Json& record : fields::records(value, field())) {
        const Json& type = json::field(json::field(record, "params"), "type");
        // Records without a type are passed over silently; only a type that is present but unknown
        // raises an error.
        if (json::truthy(type)) {
            const Ref<BoStep> step = readStep(record, type);
            _steps.add(step->id(), step);
        }
    }
}

}
