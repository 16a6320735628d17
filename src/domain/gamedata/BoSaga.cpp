/*
 * Loads the quests into a table for lookup by id and a sorted list of the playable ones.
 */
#include "domain/gamedata/BoSaga.h"

#include "domain/gamedata/RecordFields.h"
#include "lumo/i18n/Translate.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace quarrow::inline domain {

BoSaga::BoSaga(const Json& record)
    : _id(fields::integer(record, "id")),
      _order(fields::integer(record, "order")),
      _type(fields::text(record, "type")),
      _label(fields::text(record, "label")) {}

// Any quest that isn't hardcore is called "Main", whatever its id.
std::string BoSaga::displayName() const {
    return isHardcore() ? _("Legendary") : _("Main");
}

void BoSagas::initialize(const Json& value) {
    for (const auto& [key, record] : fields::records(value, field()).items()) {
        const auto saga = make<BoSaga>(record);
        // Filed under the key of the JSON entry, not the id inside the record.
        _sagas.add(fields::idFromKey(key), saga);
        if (saga->isMain() || saga->isHardcore()) {
            _playable.push_back(saga);
        }
    }
    // A stable sort, so quests of equal order keep their loading order.
    std::ranges::stable_sort(_playable, {}, &BoSaga::order);
}

Ref<BoSaga> BoSagas::getSagaFromIndex(int index) const {
    return index >= 0 && index < std::ssize(_playable) ? _playable[static_cast<std::size_t>(index)] : nullptr;
}

}
