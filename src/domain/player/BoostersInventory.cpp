#include "domain/player/BoostersInventory.h"

#include "domain/economy/MobileReward.h"
#include "domain/gamedata/BaseItemInfo.h"
#include "lumo/context/events/BoosterEvents.h"
#include "platform/core/Numbers.h"

#include <nlohmann/json.hpp>

#include <numeric>

namespace quarrow::inline domain {

void BoostersInventory::construct() {
    MobileCachable::construct();
    Cache::instance().registerModel(this);
}

int BoostersInventory::totalBoostersCount() const {
    return std::accumulate(_counts.begin(), _counts.end(), 0,
                           [](int sum, const auto& entry) { return sum + entry.second; });
}

std::vector<int> BoostersInventory::getBoosterIdsOwned() const {
    std::vector<int> owned;
    for (const auto& [id, count] : _counts) {
        if (count > 0) {
            owned.push_back(id);
        }
    }
    return owned;
}

void BoostersInventory::addBooster(int id, int quantity) {
    setCount(id, double(getBoostersCount(id)) + quantity);
    save();
    _dispatcher->bubble(GameEvent::BOOSTER_INVENTORY_CHANGED, id);
}

void BoostersInventory::removeBooster(int id) {
    if (getBoostersCount(id) > 0) {
        addBooster(id, -1);
    }
}

bool BoostersInventory::doReward(const MobileReward& reward) {
    if (!accepts(reward)) {
        return false;
    }
    addBooster(reward.value());
    return true;
}

bool BoostersInventory::rollback(const MobileReward& reward) {
    if (!accepts(reward)) {
        return false;
    }
    setCount(reward.value(), getBoostersCount(reward.value()) - 1);
    save();
    return true;
}

bool BoostersInventory::accepts(const MobileReward& reward) const {
    return reward.type() == MobileReward::TYPE_ITEM && isBoosterUnlocked(reward.value());
}

void BoostersInventory::setCount(int id, double count) {
    _counts[id] = toInt32(std::clamp<double>(count, 0, BoBooster::MAX_AMOUNT));
}

void BoostersInventory::fromObject(const Json& record) {
    if (!record.is_object()) {
        return;
    }
    for (const auto& [name, count] : record.items()) {
        if (const auto id = parseNumber(name)) {
            setCount(toInt32(*id), json::number(count).value_or(0));
        }
    }
}

Json BoostersInventory::toObject() const {
    Json record = Json::object();
    for (const auto& [id, count] : _counts) {
        record[std::to_string(id)] = count;
    }
    return record;
}

}
