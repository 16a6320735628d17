#include "domain/player/PpModel.h"

#include "domain/economy/MobileReward.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"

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

void PpModel::fromObject(const Json& record) {
    if (const auto stored = json::number(json::field(record, FIELD_PP))) {
        _pp.set(toInt32(std::clamp<double>(*stored, 0, _ppMaxGD)));
    }
    _pp.markChanged();
}

Json PpModel::toObject() const {
    return {{FIELD_PP, pp()}};
}

}
