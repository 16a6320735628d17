/*
 * Merges, changes and saves the record of one map: scores, stars, grids, tries and gate keys.
 * fromObject() fills an empty record through updateFrom(), so a first load and a later merge
 * follow the same rules. Keys arrive through addKey(), fillGateUnlockersWithId() or mergeKeys(),
 * which note the count before their change. addKey() and mergeKeys() also raise a flag when the
 * gate gets its last key, and it stays up until resetNewGateUnlocked().
 */
#include "domain/progress/MapProgressSession.h"

#include "lumo/context/TamselConfig.h"
#include "lumo/errors/Warning.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

constexpr const char* FIELD_GRID_INDEXES = "gridIndexes";
constexpr const char* FIELD_STEP_TRIES = "stepTries";
constexpr const char* FIELD_GATE_UNLOCKERS = "gate_unlockers";

/// Null when the field is anything but a list.
Json listField(const Json& stored, std::string_view field) {
    const Json& value = json::field(stored, field);
    return value.is_array() ? value : Json();
}

/// The fields of a stored record that a warning shows.
std::string dumpOf(const Json& stored) {
    Json shown = Json::object();
    for (const char* field : {BaseProgressSession::FIELD_SCORE, BaseProgressSession::FIELD_STARS, FIELD_GRID_INDEXES,
                              FIELD_STEP_TRIES, FIELD_GATE_UNLOCKERS}) {
        if (json::has(stored, field)) {
            shown[field] = stored[field];
        }
    }
    return json::write(shown);
}

}

Ref<MapProgressSession> MapProgressSession::fromObject(const Json& stored, std::string debugMapId, int steps) {
    auto record = make<MapProgressSession>();
    record->debugId = std::move(debugMapId);
    record->updateFrom(stored, steps);
    return record;
}

void MapProgressSession::updateFrom(const Json& stored, int steps) {
    if (stored.is_null()) {
        return;
    }
    // A negative step count is taken as 0, since the cast would turn it into a huge limit.
    const auto most = static_cast<std::size_t>(std::max(steps, 0));
    const auto list = [&](const char* field) {
        return SparseList::fromObject(bounded(listField(stored, field), field, most));
    };
    using enum SparseList::Keep;
    // The lower score is the better one: 40 stored against 55 in memory leaves 40, while 2 stars
    // stored against 3 leave 3.
    _score.merge(SparseList::fromObject(bounded(checkedList(stored, FIELD_SCORE, "score"), FIELD_SCORE, most)), Lower);
    _stars.merge(starsFromObject(bounded(checkedList(stored, FIELD_STARS, "stars"), FIELD_STARS, most)), Higher);
    _gridIndexes.merge(list(FIELD_GRID_INDEXES), Higher);
    _stepTries.merge(list(FIELD_STEP_TRIES), Higher);
    mergeKeys(
        bounded(checkedList(stored, FIELD_GATE_UNLOCKERS, "gate"), FIELD_GATE_UNLOCKERS, GATE_UNLOCKERS_REQUIRED));
    // A step has stars once it is won. Those beyond the score come of a damaged list, and no later save would mend
    // them.
    _stars.cutTo(_score.size());
}

Json MapProgressSession::toObject() const {
    Json stored = dump();
    if (_score.size() != _stars.size()) {
        warning(fmt::format("Attempting to save invalid map progress - stars/score length issue on map {} - {}",
                            debugId, json::write(stored)));
    }
    // dump() leaves this field out when there is no key list; a saved record has it in any case,
    // if need be as an empty list.
    stored[FIELD_GATE_UNLOCKERS] = gateUnlockers();
    return stored;
}

void MapProgressSession::incrementStepTries(int index) {
    // Adding 1.0 makes the sum a double, which does not overflow at the largest int.
    _stepTries.set(index, toInt32(_stepTries.at(index).value_or(0) + 1.0));
    _stepTries.fillGaps(0);
}

void MapProgressSession::addKey(const std::string& id) {
    Keys& keys = _gateUnlockers ? *_gateUnlockers : _gateUnlockers.emplace();
    const int count = gateUnlockersCount();
    const bool isGameKey = id == GAME_KEY;
    // A full gate, the player's own id and a second key from the same player are turned away. The
    // game's key is exempt from the last rule.
    if (count >= GATE_UNLOCKERS_REQUIRED || id == TamselConfig::instance().userID() ||
        (!isGameKey && std::ranges::count(keys, id) > 0)) {
        return;
    }
    _intermediateCount = count;
    // The game key takes all the free places: a list of "a" becomes "a", "1", "1". The check above
    // leaves fewer than three keys here, so this never shortens the list.
    keys.resize(isGameKey ? GATE_UNLOCKERS_REQUIRED : keys.size() + 1, id);
    _isNewGateUnlocked |= hasAllKeys();
}

bool MapProgressSession::fillGateUnlockersWithId(const std::string& id) {
    const bool hadAllKeys = hasAllKeys();
    _intermediateCount = gateUnlockersCount();
    Keys& keys = _gateUnlockers ? *_gateUnlockers : _gateUnlockers.emplace();
    keys.resize(std::max<std::size_t>(keys.size(), GATE_UNLOCKERS_REQUIRED), id);
    return !hadAllKeys;
}

Json MapProgressSession::dump() const {
    Json shown = BaseProgressSession::dump();
    shown[FIELD_GRID_INDEXES] = _gridIndexes.toObject();
    shown[FIELD_STEP_TRIES] = _stepTries.toObject();
    if (_gateUnlockers) {
        shown[FIELD_GATE_UNLOCKERS] = *_gateUnlockers;
    }
    return shown;
}

Json MapProgressSession::checkedList(const Json& stored, std::string_view field, std::string_view what) const {
    Json list = listField(stored, field);
    // A missing field passes without a warning; a value of another type is reported.
    if (list.is_null() && json::has(stored, field)) {
        warning(fmt::format("Map progress sync failed due to invalid {} data on map {} - {}", what, debugId,
                            dumpOf(stored)));
    }
    return list;
}

void MapProgressSession::mergeKeys(const Json& storedKeys) {
    // Starts as the present keys, so a stored value that is no list leaves them unchanged.
    std::optional<Keys> incoming = _gateUnlockers;
    if (storedKeys.is_array()) {
        incoming.emplace();
        for (const Json& key : storedKeys) {
            incoming->push_back(json::text(key).value_or(json::write(key)));
        }
    }
    // The longer list wins as a whole, without mixing ids; at equal length the stored one is
    // taken.
    if (_gateUnlockers && incoming && incoming->size() < _gateUnlockers->size()) {
        return;
    }
    // A record without a key list, such as one that fromObject() has just made, does not count as
    // newly opened even if three keys arrive.
    const bool lackedKeys = _gateUnlockers && !hasAllKeys();
    _intermediateCount = gateUnlockersCount();
    _gateUnlockers = std::move(incoming);
    _isNewGateUnlocked |= lackedKeys && hasAllKeys();
}

}
