/*
 * Reads the distribution models, which hold the factors for pick-ups, traps and mistake damage,
 * into a table that is searched by id when a grid is set up.
 */
#include "domain/gamedata/BoDistribModel.h"

#include "domain/gamedata/RecordFields.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

// A factor that cannot be read as a number counts as 0, so an incomplete model still loads.
double factor(const Json& record, std::string_view key) {
    return json::number(json::field(record, key)).value_or(0);
}

Distribution distributionOf(const Json& model, std::string_view key) {
    const Json& record = json::field(model, key);
    return {factor(record, "density"), factor(record, "ratio"), factor(record, "dynrange")};
}

}

BoDistribModel::BoDistribModel(const Json& record)
    : _id(fields::integer(record, "id")),
      _bonusDp(distributionOf(record, "bonus_dp")),
      _bonusTime(distributionOf(record, "bonus_time")),
      _traps(distributionOf(record, "traps")),
      _dpHitRatio(factor(record, "dp_hit_ratio")) {}

void BoDistribModels::initialize(const Json& value) {
    for (const Json& record : fields::records(value, field())) {
        const auto model = make<BoDistribModel>(record);
        _models.add(model->id(), model);
    }
}

}
