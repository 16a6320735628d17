/*
 * Treats the balance and the held gems as one total that is split at the maximum. Spending and
 * rewards add the two up and split the sum anew, which is how held gems come in once there is
 * room. Both parts are saved in one record.
 */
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
constexpr const char* FIELD_HELD = "held";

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

void PpModel::spend(int gems) {
    // With a maximum of 100, a full balance and 30 held, spending 20 leaves 110: 100 in the
    // balance and 10 held. The sum is made in 64 bits, since two ints could overflow.
    holdBeyondTheMost(std::int64_t{pp()} - gems + _held);
}

void PpModel::holdBeyondTheMost(std::int64_t gems) {
    // Only the top is bounded here. A total below 0 goes into the balance as it is, so whoever
    // spends has to check the price first.
    const std::int64_t kept = std::min<std::int64_t>(gems, _ppMaxGD);
    _held = static_cast<int>(std::clamp<std::int64_t>(gems - kept, 0, std::numeric_limits<int>::max()));
    updatePpTo(static_cast<int>(kept));
}

bool PpModel::doReward(const MobileReward& reward) {
    if (reward.type() != MobileReward::TYPE_PP) {
        return false;
    }
    holdBeyondTheMost(std::int64_t{pp()} + _held + reward.value());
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
    // A record without a balance leaves the one in memory.
    if (stored) {
        _pp.set(toInt32(std::clamp<double>(*stored, 0, _ppMaxGD)));
    }
    // toObject() writes this field only above 0, so a missing one means that none are held.
    _held = toInt32(std::clamp<double>(json::number(json::field(record, FIELD_HELD)).value_or(0), 0,
                                       std::numeric_limits<int>::max()));
    _pp.markChanged();
}

Json PpModel::toObject() const {
    Json record{{FIELD_PP, pp()}};
    if (_held > 0) {
        record[FIELD_HELD] = _held;
    }
    return record;
}

}
