#include "domain/player/PpModel.h"

#include "domain/economy/MobileReward.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/files/Bytes.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace quarrow::inline domain {
namespace {

constexpr const char* FIELD_PP = "pp";

}

void PpModel::construct() {
    MobileCachable::construct();
    Cache::instance().registerModel(this);
}

void PpModel::updatePpTo(int gems) {
    Log::debug("PpModel updated to - " + std::to_string(gems));
    _initialValue = gems;
    _pp.set(gems);
    _pp.markChanged();
}

bool PpModel::doReward(const MobileReward& reward) {
    if (reward.type() != MobileReward::TYPE_PP) {
        return false;
    }
    updatePpTo(toInt32(std::min<double>(_ppMaxGD, double(pp()) + reward.value())));
    save();
    return true;
}

bool PpModel::rollback(const MobileReward& reward) {
    if (reward.type() != MobileReward::TYPE_PP) {
        return false;
    }
    updatePpTo(toInt32(std::max(0.0, double(pp()) - reward.value())));
    save();
    return true;
}

// A balance that is there and no number is damaged, not none: the serializer keeps it and tells of it.
void PpModel::fromObject(const Json& record) {
    const auto stored = json::number(json::field(record, FIELD_PP));
    if (!record.is_object() || (record.contains(FIELD_PP) && !stored)) {
        throw FormatError(fmt::format("the gem balance is no number: {}", json::write(record)));
    }
    if (stored) {
        _pp.set(toInt32(std::clamp<double>(*stored, 0, _ppMaxGD)));
    }
    _pp.markChanged();
}

Json PpModel::toObject() const {
    return {{FIELD_PP, pp()}};
}

}
