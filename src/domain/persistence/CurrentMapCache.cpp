/*
 * Accepts a stored map id only if StaticData has that map, else keeps the value.
 */
#include "domain/persistence/CurrentMapCache.h"

#include "domain/gamedata/StaticData.h"

namespace quarrow::inline domain {

void CurrentMapCache::fromObject(const Json& stored) {
    if (const auto id = json::integer(stored); id && StaticData::instance().maps().getMapById(*id)) {
        value = *id;
    }
}

}
