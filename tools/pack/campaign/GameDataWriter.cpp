/*
 * Turns the campaign's description and the illustrations into one Json tree. Writer collects maps,
 * steps, treasures, grid groups and grids in separate lists while it walks the description, and
 * then sets them into the tree read from base.json, which supplies the rest. Grids from maps,
 * groups and worlds go through one shared GridRecords, and ids are computed from places in the
 * campaign. forEachText works on the finished tree and serves both to collect texts and to replace
 * them.
 */
#include "pack/campaign/GameDataWriter.h"

#include "domain/gamedata/BoSaga.h"
#include "domain/gamedata/GridPools.h"
#include "domain/gamedata/StarTimeData.h"
#include "pack/base/Bytes.h"
#include "pack/campaign/GridRecords.h"
#include "pack/campaign/Pictures.h"
#include "pack/campaign/Tracer.h"
#include "pack/campaign/description/MapLayout.h"

#include <nlohmann/json.hpp>

namespace quarrow::pack {
namespace {

constexpr int STAR_STEP = 1;
constexpr int TREASURE_STEP = 2;

// Ids follow from places, so that editing one part of the campaign moves no other. A random grid's seed runs on into
// those of the next ids with every retry, hence the gaps between them.
constexpr int ITEM_IDS_PER_MAP = 10;
// With a gap of 20, a step has room for five planned grids before its ids run into those of the
// next step.
constexpr int GRID_IDS_PER_STEP = 100;
constexpr int GRID_ID_GAP = 20;
constexpr int FIRST_BONUS_GRID_ID = 10'000;
constexpr int FIRST_GROUP_GRID_ID = 20'000;
// Worlds count from 1, so the first one starts at 31'000. A group numbered 11 would start there as
// well.
constexpr int FIRST_WORLD_GRID_ID = 30'000;
// Three sides are traced for each illustration, so a pool has room for 333 illustrations, which
// take 999 ids.
constexpr int GRID_IDS_PER_POOL = 1000;

/// The distribution models of base.json.
struct Models {
    int untimed;
    int timed;
};
constexpr int LESSON_MODEL = 1;
constexpr Models MAIN_MODELS{2, 3};
constexpr Models LEGENDARY_MODELS{4, 5};

constexpr std::array BONUS_SIDES{5, 10, 15, 20};
constexpr int BONUS_GRIDS_PER_SIDE = 30;
constexpr double EASIEST_BONUS = 0.1;
// The 30 grids of a side go from 0.1 to 0.1 + 29 * 0.02 = 0.68.
constexpr double BONUS_HARDNESS_STEP = 0.02;
/// The phone's first bonus levels keep to the easiest grids of the smaller sizes.
constexpr int BEGINNER_GRIDS_PER_SIDE = 10;
// Lets in the sides 5 and 10, which makes 20 beginner grids, with a hardness of 0.28 at most.
constexpr int BEGINNER_MAX_SIDE = 10;
constexpr std::array TRACED_SIDES{10, 15, 20};

Json curveRecord(const BezierCurve& curve) {
    // Cuts the fraction off: 12.9 becomes 12.
    const auto whole = [](double value) { return static_cast<int>(value); };
    return {{"aX", whole(curve.a.x)}, {"aY", whole(curve.a.y)},       {"bX", whole(curve.b.x)},
            {"bY", whole(curve.b.y)}, {"ctrlX", whole(curve.ctrl.x)}, {"ctrlY", whole(curve.ctrl.y)}};
}

Json positionsRecord(const MapPlan& map) {
    const MapLayout layout(map);
    Json positions{{"steps", Json::array()}, {"curves", Json::array()}, {"tiles", Json::array()}};
    // The layout's pins are matched to the steps by index.
    for (std::size_t index = 0; index < map.steps.size(); ++index) {
        positions["steps"].push_back({{"type", map.steps[index].hasTreasure() ? "treasure" : "star"},
                                      {"x", static_cast<int>(layout.pins[index].x)},
                                      {"y", static_cast<int>(layout.pins[index].y)},
                                      {"step_id", map.steps[index].id}});
    }
    for (std::size_t index = 0; index < layout.legs.size(); ++index) {
        Json curves = Json::array();
        std::ranges::transform(layout.legs[index], std::back_inserter(curves), curveRecord);
        // Both ends are places in the list of steps, counted from 0, and not step ids. Leg 0 joins
        // the first two steps.
        positions["curves"].push_back({{"step_a", index}, {"step_b", index + 1}, {"curves", std::move(curves)}});
    }
    for (const MapLayout::Tile& tile : layout.tiles) {
        positions["tiles"].push_back({{"x", static_cast<int>(tile.position.x)},
                                      {"y", static_cast<int>(tile.position.y)},
                                      {"name", "tile_" + map.world() + "_" + tile.id}});
    }
    return positions;
}

Json starParams(int difficulty) {
    const auto times = StarTimeData::fromRefTime(referenceSeconds(difficulty), false);
    return {{"type", STAR_STEP},
            {"star1_time", times.star1Time},
            {"star2_time", times.star2Time},
            {"star3_time", times.star3Time}};
}

/// The game may play a pool's picture inverted, and never gives cells of that away.
bool solvesBothWays(ReferenceGrid picture) {
    // Has to be worked out before the inversion, which changes the picture in place; the parameter
    // is a copy, so the caller's picture stays as it was. The count of blocs turns down a picture
    // that is filled all over: its inverse is empty and would have no undecided cell.
    const bool straight = undecidedCells(picture) == 0;
    picture.inverse();
    return straight && picture.countFullBlocs() > 0 && undecidedCells(picture) == 0;
}

// Good for one use: write moves the collected lists out, and its && lets it be called only on a
// temporary or a moved Writer.
class Writer {
public:
    Writer(const Campaign& campaign, const Illustrations& illustrations)
        : _campaign(campaign), _illustrations(illustrations) {}

    Json write() && {
        for (const MapPlan& map : _campaign.maps) {
            blaming(map.where, [&] { addMap(map); });
        }
        addBonusGroups();
        for (const auto& [number, pool] : _campaign.groups) {
            // Assigns rather than appends, so a group of the description must not have the number
            // of a bonus group, whose ids it would replace.
            _groups[std::to_string(number)] = addPool(pool, FIRST_GROUP_GRID_ID + number * GRID_IDS_PER_POOL);
        }

        const std::filesystem::path base = _campaign.directory / "base.json";
        Json file = blaming({std::make_shared<const std::string>(base)}, [&] { return Json::parse(readFile(base)); });
        // Must come before the lists are moved out, as the worlds' pools still add grids.
        addWorlds(file);
        // Replaces this one kind of item; the other kinds in base.json stay.
        file["items"]["TREASURE_ITEM"] = std::move(_treasures);
        file["grids_by_group"] = std::move(_groups);
        file["maps"] = std::move(_maps);
        file["steps"] = std::move(_steps);
        file["grids"] = std::move(_gridList);
        return file;
    }

private:
    struct PlayedGrid {
        RecordedGrid grid;
        // The defaults are those of a lesson's grid, for which addLessonGrids sets nothing but the
        // grid. A time limit of 0 stands for none.
        int model = LESSON_MODEL;
        int timeLimit = 0;
    };

    static void addOnce(Json& records, Json record) {
        // Taken before the record is moved from. The id 12 gives the key "12", and a key already
        // present throws instead of overwriting the earlier record.
        const std::string key = record["id"].dump();
        if (!records.emplace(key, std::move(record)).second) {
            throw std::runtime_error("the id " + key + " is already taken");
        }
    }

    void addMap(const MapPlan& map) {
        if (map.replaces != 0) {
            // The replaced id gets a bare record at the same order. It has no texts, so
            // forEachText passes over it.
            addOnce(_maps, {{"id", map.replaces}, {"order", map.order}});
        }
        addOnce(_maps, {{"id", map.id},
                        {"saga_id", map.sagaId},
                        {"season_id", map.season()},
                        {"order", map.order},
                        {"label", map.title},
                        {"pack", map.pack},
                        {"teasing_date", 0},
                        {"start_date", 0},
                        {"positions", positionsRecord(map)}});
        // Counts the treasure steps already passed, so the second treasure step takes the map's
        // second treasure whatever lies between them. The treasures must be listed in the order of
        // their steps.
        std::size_t treasureIndex = 0;
        for (std::size_t index = 0; index < map.steps.size(); ++index) {
            addStep(map, index, treasureIndex);
            treasureIndex += map.steps[index].hasTreasure() ? 1 : 0;
        }
    }

    void addStep(const MapPlan& map, std::size_t index, std::size_t treasureIndex) {
        const StepPlan& step = map.steps[index];
        // The grids come first because the star times follow from the difficulty of the last one.
        // A star step therefore needs at least one grid.
        const std::vector<PlayedGrid> played =
            step.lessonGrids.empty() ? addPlannedGrids(map, index, treasureIndex) : addLessonGrids(step);
        Json grids = Json::array();
        for (const auto& [grid, model, timeLimit] : played) {
            grids.push_back({{"grid_id", grid.id}, {"distrib_model_id", model}, {"time_limit", timeLimit}});
        }
        addOnce(_steps, {{"id", step.id},
                         {"map_id", map.id},
                         {"label", step.title},
                         {"background", step.hasTreasure() ? "background_grid_dark" : "background_grid_light"},
                         {"params", step.hasTreasure() ? addTreasure(map, treasureIndex)
                                                       : starParams(played.back().grid.difficulty)},
                         {"grids", std::move(grids)}});
    }

    std::vector<PlayedGrid> addLessonGrids(const StepPlan& step) {
        std::vector<PlayedGrid> played;
        played.reserve(step.lessonGrids.size());
        for (const auto& [id, drawing] : step.lessonGrids) {
            // The id comes from the description here, and not from the step's place.
            played.push_back({_grids.addPicture(id, gridOf(drawing))});
        }
        return played;
    }

    std::vector<PlayedGrid> addPlannedGrids(const MapPlan& map, std::size_t index, std::size_t treasureIndex) {
        const StepPlan& step = map.steps[index];
        const Models& models = map.sagaId == BoSaga::HARD_SAGA_ID ? LEGENDARY_MODELS : MAIN_MODELS;
        std::vector<PlayedGrid> played;
        for (const auto& [role, timed] : step.grids) {
            const int position = static_cast<int>(played.size());
            // The third grid of step 12 gets 12 * 100 + 2 * 20 = 1240.
            const int id = step.id * GRID_IDS_PER_STEP + position * GRID_ID_GAP;
            const RecordedGrid grid =
                role == GridPlan::Picture
                    ? _grids.addPicture(id,
                                        treasurePuzzle(_campaign, _illustrations, map, map.treasures.at(treasureIndex)))
                    : _grids.addRandom(id, map.sizes[role], hardnessOf(map, index), step.id + position);
            // The limit depends on the rated difficulty, so it can be set only once the grid
            // exists.
            played.push_back(
                {grid, timed ? models.timed : models.untimed, timed ? timeLimitSeconds(grid.difficulty) : 0});
        }
        return played;
    }

    /// Gives the parameters of the treasure's step.
    Json addTreasure(const MapPlan& map, std::size_t index) {
        const Treasure& treasure = map.treasures[index];
        // The markup itself is not used here; the call runs under the treasure's place, so that a
        // failure belongs to that treasure.
        blaming(treasure.where, [&] { _illustrations.markup(treasure.illustration); });
        // The first treasure of map 3 gets 3 * 10 + 0 + 1 = 31 and the tenth 40. An eleventh would
        // take 41, the first id of map 4.
        const int id = map.id * ITEM_IDS_PER_MAP + static_cast<int>(index) + 1;
        _treasures.push_back({{"id", id},
                              {"name", treasure.itemName()},
                              {"label", treasure.label},
                              {"description", _campaign.world(map.world()).treasureNote}});
        return {{"type", TREASURE_STEP}, {"item_id", id}};
    }

    void addBonusGroups() {
        // The first push_back turns the group's null entry into an array.
        const auto enter = [&](int group, int id) { _groups[std::to_string(group)].push_back(id); };
        int id = FIRST_BONUS_GRID_ID;
        for (const int side : BONUS_SIDES) {
            // The id runs on across the sides: side 10 starts at 10'000 + 30 * 20 = 10'600.
            // Changing the number of grids per side thus moves the ids of the later sides.
            for (int rank = 0; rank < BONUS_GRIDS_PER_SIDE; ++rank, id += GRID_ID_GAP) {
                _grids.addRandom(id, {side, side}, EASIEST_BONUS + rank * BONUS_HARDNESS_STEP, rank);
                enter(BoGridsByGroup::GROUP_BONUS, id);
                enter(BoGridsByGroup::GROUP_BONUS_SMART, id);
                if (side <= BEGINNER_MAX_SIDE && rank < BEGINNER_GRIDS_PER_SIDE) {
                    enter(BoGridsByGroup::GROUP_BONUS_SMART_FUE, id);
                }
            }
        }
    }

    /// Gives the ids of the pool's grids.
    Json addPool(const Pool& pool, int firstId) {
        Json ids = Json::array();
        for (const auto& [id, drawing] : pool.grids) {
            // Drawn grids keep the ids of the description and are added without the test that
            // traced pictures go through.
            ids.push_back(_grids.addPicture(id, gridOf(drawing)).id);
        }
        int id = firstId;
        for (const std::string& name : pool.illustrations) {
            for (const int side : TRACED_SIDES) {
                const auto picture =
                    blaming(pool.where, [&] { return trace(_illustrations, name, side, TraceStyle::Solid); });
                // Raised even when the picture is then left out, so that a picture which starts or
                // stops being solvable moves no other id. The second illustration at side 10 is
                // always firstId + 4.
                ++id;
                if (solvesBothWays(picture)) {
                    ids.push_back(_grids.addPicture(id, picture).id);
                }
            }
        }
        return ids;
    }

    void addWorlds(Json& file) {
        // Ids follow the order of the worlds, so a world put in before others renumbers those
        // after it.
        int id = 0;
        for (const World& world : _campaign.worlds) {
            file["worlds"].push_back({{"id", ++id}, {"name", world.name}, {"label", world.label}});
            file["grids_by_world"][std::to_string(id)] =
                addPool(world.pool, FIRST_WORLD_GRID_ID + id * GRID_IDS_PER_POOL);
        }
    }

    const Campaign& _campaign;
    const Illustrations& _illustrations;
    Json _gridList = Json::array();
    // Adds its records to _gridList, which has to be declared before it.
    GridRecords _grids{_gridList};
    Json _maps = Json::object();
    Json _steps = Json::object();
    Json _treasures = Json::array();
    Json _groups = Json::object();
};

}

Json writeGameData(const Campaign& campaign, const Illustrations& illustrations) {
    return Writer(campaign, illustrations).write();
}

// The visitor gets references into the file and may change the texts in place. A missing field
// throws, as does a text that is not a string.
void forEachText(Json& file, const std::function<void(std::string&)>& visit) {
    const auto visitRecords = [&](Json& records) {
        // Iterating a Json object gives its values, so the maps and steps, keyed by id, are walked
        // like the plain arrays.
        for (Json& record : records) {
            for (const char* key : {"label", "label_plural", "description"}) {
                if (record.contains(key)) {
                    visit(record[key].get_ref<std::string&>());
                }
            }
        }
    };
    for (const char* field : {"sagas", "seasons", "worlds", "maps", "steps"}) {
        visitRecords(file.at(field));
    }
    // Items lie one level deeper, as a list of records for each kind.
    std::ranges::for_each(file.at("items"), visitRecords);
}

}
