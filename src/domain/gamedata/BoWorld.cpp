/*
 * Loads the worlds into a table keyed by name.
 */
#include "domain/gamedata/BoWorld.h"

#include "domain/gamedata/RecordFields.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {

BoWorld::BoWorld(const Json& record)
    : _id(fields::integer(record, "id")), _name(fields::text(record, "name")), _label(fields::text(record, "label")) {}

void BoWorlds::initialize(const Json& value) {
    for (const Json& record : fields::records(value, field())) {
        const auto world = make<BoWorld>(record);
        // The name is the key because pack names carry it: `packToWorld` cuts "egypt_map_57" to
        // "egypt".
        _worlds.add(world->name(), world);
    }
}

}
