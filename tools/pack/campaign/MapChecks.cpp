/*
 * Checks the maps of the main and the hard quest, and one further map for phones, against rules of
 * layout, order and uniqueness. checkMaps starts with the outline of quests and seasons, then
 * checkQuest takes the maps in order through their pins, steps and treasures. One Taken travels
 * through all of it, so an id or title used in one quest is also taken in the other. Failures go
 * to Findings, and a check stops early where the rest would read something that is not there.
 */
#include "domain/gamedata/MapSelection.h"
#include "pack/campaign/CampaignChecks.h"
#include "pack/campaign/description/MapLayout.h"

#include <ranges>
#include <set>

namespace quarrow::pack {
namespace {

constexpr int SEASONS = 2;
constexpr int STEPS_PER_MAP = 15;
constexpr int TREASURES_PER_MAP = 5;
constexpr int PHONE_MAP_ID = 112;
constexpr double SCREEN_WIDTH = 1024;
constexpr double MIN_PIN_DISTANCE = 80;

const std::set<std::string> WORLDS{"greece",       "egypt", "prehistory", "japan",   "viking", "renaissance",
                                   "atlantisnext", "tales", "amazonia",   "pirates", "space"};

/// What no two maps or steps may share.
struct Taken {
    // The part of a pack name after "_map_", shared by all worlds: once "egypt_map_7" is entered,
    // "japan_map_7" is refused.
    std::set<std::string> packNumbers;
    std::set<std::string> titles;
    std::set<std::vector<std::pair<int, int>>> routes;
    // Collected to show at the end that no world was left out; here repeats are fine.
    std::set<std::string> worlds;
    std::set<int> stepIds;
    std::set<int> itemIds;
    std::set<std::string> itemNames;
};

void checkPins(const BoMap& map, Findings& findings) {
    const auto& spots = map.positions().steps();
    for (const MapPositions::Step& spot : spots) {
        // y grows downwards, and a pin takes up PIN_REACH_UP above its point and PIN_REACH_DOWN
        // below it. Touching a limit is allowed.
        findings.expect(spot.y - MapLayout::PIN_REACH_UP >= MapLayout::TOP &&
                            spot.y + MapLayout::PIN_REACH_DOWN <= MapLayout::BOTTOM &&
                            spot.x >= MapLayout::PIN_RADIUS && spot.x + MapLayout::PIN_RADIUS <= SCREEN_WIDTH,
                        "map {}: pin {} is not clear of the titles, the menu bar and the sides", map.id(), spot.id);
        // Spot ids are used as places in the list, counted from 0, so spot 3 is held against the
        // first three and each pair is measured once.
        for (const MapPositions::Step& earlier : spots | std::views::take(spot.id)) {
            findings.expect(spot.point().distanceTo(earlier.point()) >= MIN_PIN_DISTANCE,
                            "map {}: pins {} and {} are too close", map.id(), earlier.id, spot.id);
        }
        // The first pin has nothing before it and needs no path.
        if (spot.id > 0) {
            const auto path = map.positions().getPathFromStep(spot);
            // The curves have to start on the pin before and end on this one. Emptiness is tested
            // first because front() and back() need a curve.
            findings.expect(path && path->stepA.id == spot.id - 1 && !path->curves.empty() &&
                                path->curves.front().a == path->stepA.point() && path->curves.back().b == spot.point(),
                            "map {}: the first path of pin {} does not come from the pin before", map.id(), spot.id);
        }
    }
}

void checkStep(const BoStep& step, Taken& taken, Findings& findings) {
    findings.expect(step.id() != 0 && taken.stepIds.insert(step.id()).second, "step {} needs an id of its own",
                    step.id());
    if (!findings.expect(!step.grids().empty(), "step {} has no grids", step.id())) {
        return;
    }
    const BoGrid& last = *step.grids().back();
    // The class of the step decides which rules apply. A BoRandomStep is checked for its times and
    // then left; whatever remains has to be a BoTreasureStep, or the cast to a reference throws
    // std::bad_cast.
    if (const auto* star = dynamic_cast<const BoRandomStep*>(&step)) {
        // More stars mean less time, such as 90, 60 and 45 seconds; two equal times fail.
        findings.expect(star->star1Time() > star->star2Time() && star->star2Time() > star->star3Time() &&
                            star->star3Time() > 0,
                        "step {}: the star times do not fall", step.id());
        // The limit may equal the first star's time but not undercut it.
        findings.expect(!last.hasTimeLimit() || last.timeLimit() >= star->star1Time(),
                        "step {}: time runs out before the first star does", step.id());
        return;
    }
    const BaseItemInfo& item = *dynamic_cast<const BoTreasureStep&>(step).itemInfo();
    // If the item's id is already taken, && stops there and the name is not entered.
    findings.expect(taken.itemIds.insert(item.id()).second && taken.itemNames.insert(item.name()).second,
                    "step {} needs a treasure of its own", step.id());
    findings.expect(last.type() == BoDataGrid::TYPE_PIXEL_ART, "step {} does not end on a picture", step.id());
}

void checkSteps(const StaticData& data, const BoMap& map, Taken& taken, Findings& findings) {
    const auto& spots = map.positions().steps();
    findings.expect(std::ssize(spots) == STEPS_PER_MAP, "map {} does not have fifteen steps", map.id());
    for (const MapPositions::Step& spot : spots) {
        const Ref<BoStep> step = data.steps().getStepById(spot.stepId);
        // A step that does not match its spot is not looked at further, so its ids are not entered
        // as taken.
        if (findings.expect(step && step->type() == spot.type && step->mapId() == map.id(),
                            "map {}: spot {} does not match step {}", map.id(), spot.id, spot.stepId)) {
            checkStep(*step, taken, findings);
        }
    }
}

// Kept apart from checkMap because the phone map, which also goes through checkMap, is not held to
// these counts.
void checkTreasures(const BoMap& map, Findings& findings) {
    const auto& spots = map.positions().steps();
    const auto treasures = std::ranges::count(spots, BoStep::TYPE_TREASURE, &MapPositions::Step::type);
    // The count is compared first: five treasures mean that the list is not empty and back() is
    // valid.
    findings.expect(treasures == TREASURES_PER_MAP && spots.back().type == BoStep::TYPE_TREASURE,
                    "map {} needs five treasure steps, the last step among them", map.id());
    findings.expect(std::ssize(map.positions().tiles()) == treasures, "map {} needs one tile a treasure", map.id());
}

void checkMap(const StaticData& data, const BoMap& map, Taken& taken, Findings& findings) {
    const std::string world = BoWorld::packToWorld(map.pack());
    const std::string prefix = world + "_map_";
    // Stays empty when the name does not begin with the world and "_map_", which then fails the
    // check below.
    const std::string number = map.pack().starts_with(prefix) ? map.pack().substr(prefix.size()) : "";
    findings.expect(WORLDS.contains(world) && data.worlds().fromName(world) && !number.empty() &&
                        taken.packNumbers.insert(number).second,
                    "map {}: \"{}\" is not a world, \"_map_\" and a number of its own", map.id(), map.pack());
    taken.worlds.insert(world);
    findings.expect(map.id() != 0, "a map has the id 0");
    findings.expect(map.teasingDateTs() == 0 && map.startDateTs() == 0, "map {} needs both dates at 0", map.id());
    checkPins(map, findings);
    checkSteps(data, map, taken, findings);
}

void checkQuest(const StaticData& data, int sagaId, Taken& taken, Findings& findings) {
    const BoMaps::MapList& maps = data.maps().getMapsBy(sagaId);
    findings.expect(std::ssize(maps) == SEASONS * BoSeason::MAPS_PER_SEASON, "quest {} does not have 24 maps", sagaId);
    int index = 0;
    for (const Ref<BoMap>& map : maps) {
        // Orders and seasons count from 1. With twelve maps a season, index 11 is order 12 in
        // season 1, and index 12 is order 13 in season 2.
        findings.expect(map->order() == index + 1 && map->seasonId() == index / BoSeason::MAPS_PER_SEASON + 1,
                        "map {} has the wrong order or season", map->id());
        ++index;
        // Two maps have the same route when their pins stand at the same places in the same order.
        std::vector<std::pair<int, int>> route;
        for (const MapPositions::Step& spot : map->positions().steps()) {
            route.emplace_back(spot.x, spot.y);
        }
        findings.expect(taken.titles.insert(map->label()).second && taken.routes.insert(route).second,
                        "map {} needs a name and a path of its own", map->id());
        checkMap(data, *map, taken, findings);
        checkTreasures(*map, findings);
    }
}

void checkOutline(const StaticData& data, Findings& findings) {
    const auto& sagas = data.sagas().getSagas();
    // The size is tested first, so that both quests exist when they are indexed.
    findings.expect(sagas.size() == 2 && sagas[0]->isMain() && sagas[0]->type() == BoSaga::TYPE_NORMAL &&
                        sagas[1]->id() == BoSaga::HARD_SAGA_ID && sagas[1]->isHardcore(),
                    "the quests must be 11 (NORMAL) and then 3 (HARDCORE)");
    for (int id = 1; id <= SEASONS; ++id) {
        const Ref<BoSeason> season = data.seasons().getSeasonFromId(id);
        findings.expect(season && season->id() == id && season->order() == id, "season {} needs that order", id);
    }
    const auto& [tutorial, second, legendary] = MAP_SUBSTITUTIONS;
    findings.expect(data.maps().getMapIndex(BoSaga::MAIN_SAGA_ID, tutorial.replaced) == 0 &&
                        data.maps().getMapIndex(BoSaga::HARD_SAGA_ID, legendary.replaced) == 0,
                    "maps {} and {} must open their quests", tutorial.substitute, legendary.substitute);
}

}

void checkMaps(const StaticData& data, Findings& findings) {
    checkOutline(data, findings);
    Taken taken;
    checkQuest(data, BoSaga::MAIN_SAGA_ID, taken, findings);
    checkQuest(data, BoSaga::HARD_SAGA_ID, taken, findings);
    // Compared before the phone map is checked, so that its world does not count towards the set.
    findings.expect(taken.worlds == WORLDS, "every world needs a map");

    const Ref<BoMap> phone = data.maps().getMapById(PHONE_MAP_ID);
    // A missing map gives a null saga, so the one expectation below covers both cases, and
    // checkMap runs with a map that exists.
    const Ref<BoSaga> saga = phone ? data.sagas().getSagaFromId(phone->sagaId()) : nullptr;
    if (findings.expect(saga && saga->type() == BoSaga::TYPE_MOBILE, "map {} must lie in a MOBILE quest",
                        PHONE_MAP_ID)) {
        checkMap(data, *phone, taken, findings);
    }
}

}
