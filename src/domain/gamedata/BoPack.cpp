/*
 * Builds packs from game data records: each reward entry is converted and the price is unpacked
 * from text. `BoPacks::initialize` files each pack under the id the pack read from its own record.
 */
#include "domain/gamedata/BoPack.h"

#include "domain/economy/MobileRewardFactory.h"
#include "domain/gamedata/RecordFields.h"
#include "lumo/errors/Warning.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quarrow::inline domain {

BoPack::BoPack(const Json& record)
    : _id(fields::integer(record, "id")),
      _packName(fields::text(record, "name")),
      _category(fields::integer(record, "category")) {
    for (const Json& entry : fields::list(record, "rewards")) {
        // An entry that converts to nothing is left out, so `rewards()` can be shorter than the
        // record's list.
        if (const auto reward = CanvasTypeToMobileReward::fromCanvasObject(entry)) {
            _rewards.push_back(*reward);
        }
    }
    if (!json::has(record, "currency_pricing")) {
        return;
    }
    // The price is JSON stored inside a string, hence the second parse; a failure costs a warning,
    // not the pack.
    if (const auto prices = json::parse(fields::text(record, "currency_pricing"))) {
        _currencyPrice = CurrencyPrice::fromObject(*prices);
    } else {
        warning(fmt::format("currency pricing parse error for pack [ {} ]", _id));
    }
}

void BoPacks::initialize(const Json& value) {
    for (const Json& record : fields::records(value, field())) {
        const auto pack = make<BoPack>(record);
        _packs.add(pack->id(), pack);
    }
}

}
