/*
 * Keeps pools of grid ids and draws grid records from them. Ids are read first and sorted by width
 * only when a width is asked for, since that needs the grid records. A draw looks up the id at an
 * index and, for most pools, then removes it, so counts and indexes shift with each draw.
 */
#include "domain/gamedata/GridPools.h"

#include "domain/gamedata/RecordFields.h"
#include "domain/gamedata/StaticData.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace quarrow::inline domain {
namespace {

// A grid record of another width can't be sorted in and raises an error.
constexpr std::array WIDTHS{5, 7, 10, 15, 20};
constexpr std::array DEFAULT_BONUS_GRIDS{194, 437, 504, 661};

Ref<BoDataGrid> recordOf(int id) {
    return StaticData::instance().grids().getGridById(id);
}

bool eraseFirst(std::vector<int>& ids, int id) {
    const auto found = std::ranges::find(ids, id);
    if (found == ids.end()) {
        return false;
    }
    ids.erase(found);
    return true;
}

/// Ids come as a list or as a text with commas between them.
std::vector<int> idsOf(const Json& value) {
    // Both [194, 437] and "194,437" give the ids 194 and 437.
    if (value.is_structured()) {
        return fields::integers(value);
    }
    std::vector<int> ids;
    for (const std::string& piece : split(json::text(value).value_or(""), ",")) {
        ids.push_back(fields::idFromKey(piece));
    }
    return ids;
}

}

void GridsPerSize::addGridId(int id) {
    _allIds.push_back(id);
    // Before the first request by width there is nothing to keep in step; the id is sorted in
    // later with the rest.
    if (!_byWidth.empty()) {
        sortIn(id);
    }
}

void GridsPerSize::addGridIdFromArray(const std::vector<int>& ids) {
    for (const int id : ids) {
        addGridId(id);
    }
}

// An id listed twice stays once after the first drop. An unknown id changes nothing and isn't
// noted as used.
void GridsPerSize::dropId(int id) {
    if (!eraseFirst(_allIds, id)) {
        return;
    }
    _usedIds.push_back(id);
    for (auto& [width, ids] : _byWidth) {
        eraseFirst(ids, id);
    }
}

// The result refers to the live list, so a later add or drop changes what the caller sees.
const std::vector<int>& GridsPerSize::sizeToVector(int size) {
    if (std::ranges::find(WIDTHS, size) == WIDTHS.end()) {
        return _allIds;
    }
    if (_byWidth.empty()) {
        // All widths get a list beforehand, so that `sortIn` can take a missing one for an invalid
        // width and `at` finds even an empty one.
        for (const int width : WIDTHS) {
            _byWidth.try_emplace(width);
        }
        for (const int id : _allIds) {
            sortIn(id);
        }
    }
    return _byWidth.at(size);
}

void GridsPerSize::sortIn(int id) {
    const Ref<BoDataGrid> record = recordOf(id);
    // An id without a record stays in `_allIds` but in no width list, so it counts only when any
    // size is asked for.
    if (!record) {
        return;
    }
    const auto ids = _byWidth.find(record->width());
    if (ids == _byWidth.end()) {
        throw GameDataError(fmt::format("Invalid grid size detected! [ {} ]", record->width()));
    }
    ids->second.push_back(id);
}

void GridPools::initialize(const Json& value) {
    if (!value.is_structured()) {
        throw GameDataError(fmt::format("gamedata.json, {} is a {}, not a set of pools", field(), value.type_name()));
    }
    for (const auto& [key, ids] : value.items()) {
        _pools[fields::idFromKey(key)].addGridIdFromArray(idsOf(ids));
    }
}

int GridPools::count(int pool, int ofSize) {
    const auto found = _pools.find(pool);
    return found == _pools.end() ? 0 : static_cast<int>(found->second.sizeToVector(ofSize).size());
}

// The index must be below `count` for the same pool and size; otherwise `at` throws. With ids 10,
// 20 and 30, dropping at index 0 gives 10 and the next draw at 0 gives 20.
Ref<BoDataGrid> GridPools::draw(int pool, int idx, int ofSize, bool drop) {
    if (count(pool, ofSize) == 0) {
        return nullptr;
    }
    GridsPerSize& ids = _pools.at(pool);
    Ref<BoDataGrid> record = recordOf(ids.sizeToVector(ofSize).at(static_cast<std::size_t>(idx)));
    if (record && drop) {
        ids.dropId(record->id());
    }
    return record;
}

void BoGridsByGroup::initialize(const Json& value) {
    GridPools::initialize(value);
    // The defaults stand in only when the data has no bonus pool at all; one that is present but
    // empty stays empty.
    if (!_pools.contains(GROUP_BONUS)) {
        _pools[GROUP_BONUS].addGridIdFromArray({DEFAULT_BONUS_GRIDS.begin(), DEFAULT_BONUS_GRIDS.end()});
    }
}

Ref<BoDataGrid> BoGridsByGroup::getGridOfGroupByIndex(int group, int idx, int ofSize) {
    // GROUP_BONUS_SMART_FUE isn't exempt, so its grids are used up like those of the ordinary
    // groups.
    return draw(group, idx, ofSize, group != GROUP_BONUS && group != GROUP_BONUS_SMART);
}

int BoGridsByWorld::getGridCountOfWorld(const Ref<BoWorld>& world, int ofSize) {
    return world ? count(world->id(), ofSize) : 0;
}

// Pools are numbered by world id; without a world the result is null.
Ref<BoDataGrid> BoGridsByWorld::getGridOfWorldByIndex(const Ref<BoWorld>& world, int idx, int ofSize) {
    return world ? draw(world->id(), idx, ofSize, true) : nullptr;
}

}
