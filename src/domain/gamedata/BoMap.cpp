/*
 * Indexes the maps of the game data by id and, in playing order, by saga and season. Each map is
 * listed under its saga for all seasons and, if it belongs to one, under that season as well. The
 * neighbour and last-map queries work on positions in these lists, so they need the sort that ends
 * initialize.
 */
#include "domain/gamedata/BoMap.h"

#include "domain/gamedata/BoSeason.h"
#include "domain/gamedata/RecordFields.h"
#include "lumo/errors/Warning.h"
#include "lumo/time/Time.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace quarrow::inline domain {
namespace {

// Both the missing object and a GameDataError from MapPositions are rethrown with the map's id, as
// in "gamedata.json, map 12: it has no positions".
MapPositions positionsOf(const Json& record) {
    const Json& positions = json::field(record, "positions");
    try {
        if (!positions.is_object()) {
            throw GameDataError("it has no positions");
        }
        return MapPositions(positions);
    } catch (const GameDataError& error) {
        throw GameDataError(fmt::format("gamedata.json, map {}: {}", fields::integer(record, "id"), error.what()));
    }
}

int indexOf(const BoMaps::MapList& maps, int mapId) {
    const auto found = std::ranges::find(maps, mapId, &BoMap::id);
    return found == maps.end() ? -1 : static_cast<int>(found - maps.begin());
}

}

BoMap::BoMap(const Json& record)
    : _id(fields::integer(record, "id")),
      _sagaId(fields::integer(record, "saga_id")),
      _seasonId(fields::integer(record, "season_id")),
      _order(fields::integer(record, "order")),
      _label(fields::text(record, "label")),
      _pack(fields::text(record, fields::firstKey(record, {"pack", "world"}))),
      _teasingDateTs(fields::number(record, "teasing_date")),
      _startDateTs(fields::number(record, "start_date")),
      _gateEnabled(json::truthy(json::field(record, "gate_enabled"))),
      _positions(positionsOf(record)) {}

void BoMaps::initialize(const Json& value) {
    std::vector<std::string> duplicates;
    for (const Json& record : fields::records(value, field())) {
        const auto map = make<BoMap>(record);
        // For a new id, operator[] creates an empty reference, so the test fails. For a repeated
        // one, the later map takes the place and the earlier is removed from every list, as its
        // saga or season may have been different.
        if (const Ref<BoMap> earlier = std::exchange(_byId[map->id()], map)) {
            duplicates.push_back(std::to_string(map->id()));
            for (auto& [key, maps] : _bySagaAndSeason) {
                std::erase(maps, earlier);
            }
        }
        _bySagaAndSeason[{map->sagaId(), ALL_SEASONS}].push_back(map);
        // Without this test, a map that belongs to no season would enter the same list twice.
        if (map->seasonId() != ALL_SEASONS) {
            _bySagaAndSeason[{map->sagaId(), map->seasonId()}].push_back(map);
        }
    }
    if (!duplicates.empty()) {
        // The ids are sorted as text, so "10" comes before "9".
        std::ranges::sort(duplicates);
        warning("duplicate bo map ids: " + join(duplicates, ","));
    }
    for (auto& [key, maps] : _bySagaAndSeason) {
        // Maps of equal order stay in reading order.
        std::ranges::stable_sort(maps, {}, &BoMap::order);
    }
}

const BoMaps::MapList& BoMaps::getMapsBy(int sagaId, int seasonId) const {
    // Static because the result is a reference, which must outlive the call.
    static const MapList NONE;
    const auto found = _bySagaAndSeason.find({sagaId, seasonId});
    return found == _bySagaAndSeason.end() ? NONE : found->second;
}

Ref<BoMap> BoMaps::getMapById(int id) const {
    const auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second;
}

int BoMaps::getMapIndex(int sagaId, int mapId) const {
    return indexOf(getMapsBy(sagaId), mapId);
}

Ref<BoMap> BoMaps::getPreviousMap(const Ref<BoMap>& map, bool fromAllSeasons) const {
    return neighbour(*map, fromAllSeasons, -1);
}

Ref<BoMap> BoMaps::getNextMap(const Ref<BoMap>& map, bool fromAllSeasons) const {
    return neighbour(*map, fromAllSeasons, +1);
}

Ref<BoMap> BoMaps::neighbour(const BoMap& map, bool fromAllSeasons, int offset) const {
    const MapList& maps = getMapsBy(map.sagaId(), fromAllSeasons ? ALL_SEASONS : map.seasonId());
    const int index = indexOf(maps, map.id());
    const int wanted = index + offset;
    // The index is tested as well as the wanted position: for a map that is not in the list, -1 +
    // 1 would give 0 and return the first map as its successor. The first map has no predecessor,
    // since 0 - 1 is out of range.
    return index >= 0 && wanted >= 0 && wanted < std::ssize(maps) ? maps[static_cast<std::size_t>(wanted)] : nullptr;
}

bool BoMaps::isLastSeasonMap(const Ref<BoMap>& map) const {
    if (!map) {
        return false;
    }
    const MapList& maps = getMapsBy(map->sagaId(), map->seasonId());
    const auto isShown = [](double date) { return date == 0 || date <= Time::universal(); };
    // Until exactly MAPS_PER_SEASON maps of the season are shown, none counts as the last, not
    // even the one at the end of the list. A teasing date of 0 counts as shown.
    return std::ranges::count_if(maps, isShown, &BoMap::teasingDateTs) == BoSeason::MAPS_PER_SEASON &&
           maps.back()->id() == map->id();
}

}
