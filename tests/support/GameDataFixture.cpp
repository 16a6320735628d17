/*
 * Builds the small campaign as JSON and feeds it, or another campaign, to StaticData as text.
 * smallGameData() starts from the shipped base file, swaps in a few hand-made grids and pools,
 * then has addMap() write each map with its steps, pins, curves and treasures. The loaders all end
 * in loadText(), so a made-up campaign is parsed in the same way as the built one.
 */
#include "support/GameDataFixture.h"

#include "support/RuntimeTest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace quarrow::inline tests {
namespace {

// Must not pass 100: map 30 has the step ids 3001 to 3015, and a step at index 100 would get 3101,
// the first id of map 31.
constexpr int STEPS_PER_MAP = 15;

constexpr const char* GRIDS_AND_POOLS = R"({
    "grids": [
        {"id": 1, "type": 2, "grid_data": {"grid": [1,1,1,1,1, 1,0,0,0,1, 1,0,0,0,1, 1,0,0,0,1, 1,1,1,1,1]}},
        {"id": 2, "type": 1, "difficulty": 25, "grid_data": {"scale": 0.6, "threshold": 15}},
        {"id": 3, "type": 2, "grid_data": {"grid": [0,0,1,0,0, 0,0,1,0,0, 1,1,1,1,1, 0,0,1,0,0, 0,0,1,0,0]}},
        {"id": 4, "type": 2, "grid_data": {"grid": [1,1,1,1,1, 0,0,1,0,0, 0,0,1,0,0, 0,0,1,0,0, 0,0,1,0,0]}},
        {"id": 5, "type": 2, "grid_data": {"grid": [1,0,0,0,0, 1,0,0,0,0, 1,0,0,0,0, 1,0,0,0,0, 1,1,1,1,1]}},
        {"id": 194, "type": 1, "size": 1, "difficulty": 25, "ref_time": 60, "grid_data": {"scale": 0.6, "threshold": 15}},
        {"id": 437, "type": 1, "size": 2, "difficulty": 140, "ref_time": 200, "grid_data": {"scale": 0.4, "threshold": 60}},
        {"id": 504, "type": 1, "size": 3, "difficulty": 330, "ref_time": 600, "grid_data": {"scale": 0.3, "threshold": 135}},
        {"id": 661, "type": 1, "size": 4, "difficulty": 600, "ref_time": 900, "grid_data": {"scale": 0.3, "threshold": 240}}
    ],
    "grids_by_group": {"1": "3", "2": "4", "4": "194,437,504,661"},
    "grids_by_world": {"1": "5"},
    "worlds": [{"id": 1, "name": "greece", "label": "Greece"}, {"id": 2, "name": "egypt", "label": "Egypt"}],
    "maps": {"30": {"id": 30, "order": 1}, "31": {"id": 31, "order": 2}, "34": {"id": 34, "order": 1}},
    "steps": {}
})";

struct SmallMap {
    int id;
    // The key in the file and the map_id of the steps, while step ids and the label come from id:
    // map 30 is stored under 111 but labelled "Map 30".
    int idInFile;
    int sagaId;
    int seasonId;
    int order;
    const char* pack;
};

constexpr std::array<SmallMap, 5> MAPS{{{30, 111, 11, 1, 1, "greece_map_1"},
                                        {31, 107, 11, 1, 2, "egypt_map_57"},
                                        {32, 32, 11, 2, 13, "greece_map_1"},
                                        {34, 108, 3, 1, 1, "egypt_map_57"},
                                        {35, 35, 3, 2, 13, "greece_map_1"}}};

std::string readText(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return (std::ostringstream() << file.rdbuf()).str();
}

Json stepRecord(const SmallMap& map, int index, bool treasure) {
    const int id = smallStepId(map.id, index);
    Json grids = Json::array();
    // The random grid goes in first, so on this step it is grid 0 and the picture grid 1; on the
    // others the picture is grid 0.
    if (index == 1) {
        grids.push_back({{"grid_id", SMALL_RANDOM_ID}, {"distrib_model_id", 6}});
    }
    grids.push_back({{"grid_id", SMALL_PICTURE_ID}, {"distrib_model_id", 6}, {"time_limit", index == 4 ? 90 : 0}});
    return {{"id", id},
            {"map_id", map.idInFile},
            {"label", fmt::format("Step {}", id)},
            {"background", "background_grid_light"},
            {"params", treasure ? Json{{"type", 2}, {"item_id", id}}
                                : Json{{"type", 1}, {"star1_time", 60}, {"star2_time", 45}, {"star3_time", 33}}},
            {"grids", grids}};
}

/// The pins stand in a zigzag from left to right.
void addMap(Json& file, const SmallMap& map) {
    const auto xOf = [](int index) { return 90 + 60 * index; };
    // The 15 pins run from x 90 to x 930, at y 300 for an even index and 450 for an odd one.
    const auto yOf = [](int index) { return 300 + index % 2 * 150; };
    Json positions;
    for (int index = 0; index < STEPS_PER_MAP; ++index) {
        const int id = smallStepId(map.id, index);
        const bool treasure = index % 3 == 2;
        const int x = xOf(index);
        const int y = yOf(index);
        file["steps"][std::to_string(id)] = stepRecord(map, index, treasure);
        positions["steps"].push_back({{"type", treasure ? "treasure" : "star"}, {"x", x}, {"y", y}, {"step_id", id}});
        if (index > 0) {
            // The control point takes the new x and the old y: between (90, 300) and (150, 450) it
            // is (150, 300).
            const Json curve{{"aX", xOf(index - 1)}, {"aY", yOf(index - 1)},   {"bX", x}, {"bY", y},
                             {"ctrlX", x},           {"ctrlY", yOf(index - 1)}};
            positions["curves"].push_back({{"step_a", index - 1}, {"step_b", index}, {"curves", Json::array({curve})}});
        }
        if (treasure) {
            // Every third step is a treasure, so index / 3 + 1 numbers the tiles without gaps:
            // index 2 gives tile_01 and 14 gives tile_05.
            positions["tiles"].push_back({{"x", x - 48}, {"y", 520}, {"name", fmt::format("tile_0{}", index / 3 + 1)}});
            file["items"]["TREASURE_ITEM"].push_back({{"id", id}, {"name", "treasure_owl"}, {"label", "Owl"}});
        }
    }
    file["maps"][std::to_string(map.idInFile)] = {
        {"id", map.idInFile}, {"saga_id", map.sagaId}, {"season_id", map.seasonId},
        {"order", map.order}, {"teasing_date", 0},     {"label", fmt::format("Map {}", map.id)},
        {"start_date", 0},    {"pack", map.pack},      {"positions", positions}};
}

StaticData& loadText(std::string text) {
    StaticData::instance().load(make<TextStaticDataLoader>(std::move(text)));
    return StaticData::instance();
}

}

Json smallGameData() {
    Json file = Json::parse(readText(QUARROW_CONTENT_DIR "/campaign/base.json"));
    // update() replaces whole top-level keys, so the shipped maps go, and the empty "steps" object
    // clears the shipped steps, while "global" stays. addMap() has to come later, or its maps and
    // steps would be lost here.
    file.update(Json::parse(GRIDS_AND_POOLS));
    file["global"]["hp.more_in"] = 600;
    file["global"]["unlock_hardcore.level"] = 15;
    for (const SmallMap& map : MAPS) {
        addMap(file, map);
    }
    return file;
}

StaticData& loadSmallGameData() {
    return loadGameData(smallGameData());
}

// Goes through text, so the loader parses the JSON afresh. With its strict default handler, dump()
// would throw on invalid UTF-8 before the loader saw anything.
StaticData& loadGameData(const Json& file) {
    // A damaged text may hold bytes that are no UTF-8, as a damaged file can.
    return loadText(file.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// The language is the name of the file, so one that has no file ends in the exception of
// readText().
StaticData& loadRealGameData(const std::string& language) {
    return loadText(readText(builtPackageDir() / "classicSyncData" / (language + ".json")));
}

}
