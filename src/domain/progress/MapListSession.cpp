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
    if (!stored.is_object()) {
        return;
    }
    for (const auto& [name, value] : stored.items()) {
        const int mapId = fields::idFromKey(name);
        if (!StaticData::instance().maps().getMapById(mapId)) {
            continue;
        }
        if (const Ref<MapProgressSession> record = getProgress(mapId)) {
            record->updateFrom(value);
        } else {
            mapProgressions[mapId] = MapProgressSession::fromObject(value, name);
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
