/*
 * Loads the seasons and derives the list sorted by their order.
 */
#include "domain/gamedata/BoSeason.h"

#include "domain/gamedata/RecordFields.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace quarrow::inline domain {

BoSeason::BoSeason(const Json& record)
    : _id(fields::integer(record, "id")),
      _order(fields::integer(record, "order")),
      _label(fields::text(record, "label")) {}

void BoSeasons::initialize(const Json& value) {
    for (const auto& [key, record] : fields::records(value, field()).items()) {
        _seasons.add(fields::idFromKey(key), make<BoSeason>(record));
    }
    // The list is a copy, so sorting it leaves the table as it is; seasons of equal order keep the
    // table's sequence.
    _ordered = _seasons.all();
    std::ranges::stable_sort(_ordered, {}, &BoSeason::order);
}

}
