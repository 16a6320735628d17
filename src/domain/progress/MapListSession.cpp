/*
 * Holds the map records by id and turns them to and from a stored object whose field names are the
 * map ids. Loading looks up the map in the game data first, since the number of its steps bounds
 * the lists of its record.
 */
#include "domain/progress/MapListSession.h"

#include "domain/gamedata/RecordFields.h"
#include "domain/gamedata/StaticData.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {

Ref<MapProgressSession> MapListSession::getProgress(int mapId) const {
    const auto found = mapProgressions.find(mapId);
    return found == mapProgressions.end() ? nullptr : found->second;
}

Ref<BaseProgressSession> MapListSession::getBaseProgress(const std::string& id) const {
    return getProgress(fields::idFromKey(id));
}

void MapListSession::fromObject(const Json& stored) {
    // Anything but an object leaves the records in memory as they are.
    if (!stored.is_object()) {
        return;
    }
    for (const auto& [name, value] : stored.items()) {
        const int mapId = fields::idFromKey(name);
        const Ref<BoMap> map = StaticData::instance().maps().getMapById(mapId);
        if (!map) {
            continue;
        }
        const int steps = static_cast<int>(map->positions().steps().size());
        // A record in memory is updated in place, so others that hold it see the merged values.
        if (const Ref<MapProgressSession> record = getProgress(mapId)) {
            record->updateFrom(value, steps);
        } else {
            mapProgressions[mapId] = MapProgressSession::fromObject(value, name, steps);
        }
    }
}

Json MapListSession::toObject() const {
    Json stored = Json::object();
    for (const auto& [mapId, record] : mapProgressions) {
        stored[std::to_string(mapId)] = record->toObject();
    }
    return stored;
}

}
