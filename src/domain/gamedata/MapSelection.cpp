/*
 * Rewrites the parsed game data in place, before records are built from it. Each substitution
 * moves one map's record under another map's key and redirects its steps; a filter then rebuilds
 * the list of maps without those beyond their season. A record that is looked up and not found
 * raises GameDataError.
 */
#include "domain/gamedata/MapSelection.h"

#include "domain/gamedata/BoSeason.h"
#include "domain/gamedata/RecordFields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

Json& recordIn(Json& file, const std::string& field, int id) {
    const auto records = file.find(field);
    if (records == file.end()) {
        throw GameDataError("gamedata.json, field " + field + " is missing");
    }
    const auto record = records->find(std::to_string(id));
    if (record == records->end() || !record->is_object()) {
        throw GameDataError(fmt::format("gamedata.json, field {} has no record {}", field, id));
    }
    return *record;
}

void substitute(Json& file, MapSubstitution substitution) {
    // This reference stays valid until the final assignment because recordIn finds records and
    // never inserts any.
    Json& replaced = recordIn(file, "maps", substitution.replaced);
    Json moved = std::move(recordIn(file, "maps", substitution.substitute));
    // Order and id must be taken over before `replaced` is overwritten. For {30, 111}, the content
    // of record 111 ends up under key 30 with the order and id of map 30.
    moved["order"] = json::field(replaced, "order");
    moved["id"] = json::field(replaced, "id");
    for (const Json& spot : fields::list(json::field(moved, "positions"), "steps")) {
        // The steps name their map by id, so they have to follow the content to its new id, which
        // is already set in `moved`.
        recordIn(file, "steps", fields::integer(spot, "step_id"))["map_id"] = json::field(moved, "id");
    }
    replaced = std::move(moved);
}

}

void selectMaps(Json& file) {
    for (const MapSubstitution substitution : MAP_SUBSTITUTIONS) {
        substitute(file, substitution);
    }

    // The substitutes have been moved out, which leaves nulls under their keys.
    Json kept = Json::object();
    for (const auto& [key, map] : file.at("maps").items()) {
        if (map.is_null()) {
            continue;
        }
        const double season = fields::number(recordIn(file, "seasons", fields::integer(map, "season_id")), "order");
        // The negated test keeps a map whose order is not a number, since comparisons with NaN are
        // false; writing it as <= would drop that map. An order equal to the limit is kept too.
        if (!(fields::number(map, "order") > BoSeason::MAPS_PER_SEASON * season)) {
            kept[key] = std::move(map);
        }
    }
    file.at("maps") = std::move(kept);
}

}
