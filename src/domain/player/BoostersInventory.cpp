/*
 * Holds two maps from booster id to count: the unlocked boosters and those kept until their
 * unlock. Rewards for an unlocked id go through addBooster, which also moves the kept units over;
 * keep() takes those for a locked id. Changes are saved at once, and addBooster announces them as
 * well. Loading and saving use one record for both maps.
 */
#include "domain/player/BoostersInventory.h"

#include "domain/economy/MobileReward.h"
#include "domain/gamedata/BaseItemInfo.h"
#include "lumo/context/events/BoosterEvents.h"
#include "platform/core/Numbers.h"

#include <nlohmann/json.hpp>

#include <numeric>

namespace quarrow::inline domain {
namespace {

/// The record's field of the boosters kept until they unlock; the ids of the counts are numbers.
constexpr std::string_view FIELD_KEPT = "kept";

// Clamping happens on a double, so a sum beyond the range of int is cut to the limit instead of
// overflowing.
int capped(double count) {
    return toInt32(std::clamp<double>(count, 0, BoBooster::MAX_AMOUNT));
}

}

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

// The kept units must be read before they are erased. With 2 kept for a locked id, a quantity of 0
// unlocks it with a count of 2. Saving comes before the event, so listeners run after the change
// has been handed to save().
void BoostersInventory::addBooster(int id, int quantity) {
    const int kept = keptCount(id);
    _kept.erase(id);
    setCount(id, double(getBoostersCount(id)) + quantity + kept);
    save();
    _dispatcher->bubble(GameEvent::BOOSTER_INVENTORY_CHANGED, id);
}

// The check also keeps a locked id locked, since addBooster would create an entry for it.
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

// The count stops at 0 and the entry remains, so undoing a reward never locks the booster again.
bool BoostersInventory::rollback(const MobileReward& reward) {
    if (!accepts(reward)) {
        return false;
    }
    setCount(reward.value(), getBoostersCount(reward.value()) - 1);
    save();
    return true;
}

// Refuses an unlocked id, which doReward accepts instead, so one reward fits at most one of the
// two.
bool BoostersInventory::keep(const MobileReward& reward) {
    if (_keeping != Keeping::UntilUnlocked || reward.type() != MobileReward::TYPE_ITEM ||
        isBoosterUnlocked(reward.value())) {
        return false;
    }
    _kept[reward.value()] = capped(double(keptCount(reward.value())) + 1);
    save();
    return true;
}

bool BoostersInventory::accepts(const MobileReward& reward) const {
    return reward.type() == MobileReward::TYPE_ITEM && isBoosterUnlocked(reward.value());
}

// Assigning creates a missing entry, and that is what unlocks the id.
void BoostersInventory::setCount(int id, double count) {
    _counts[id] = capped(count);
}

// Names that do not parse as numbers are skipped. Entries already in the map are overwritten, not
// added to.
void BoostersInventory::readCounts(const Json& counts, std::map<int, int>& into) {
    if (!counts.is_object()) {
        return;
    }
    for (const auto& [name, count] : counts.items()) {
        if (const auto id = parseNumber(name)) {
            into[toInt32(*id)] = capped(json::number(count).value_or(0));
        }
    }
}

void BoostersInventory::fromObject(const Json& record) {
    readCounts(record, _counts);
    if (json::has(record, FIELD_KEPT)) {
        readCounts(json::field(record, FIELD_KEPT), _kept);
    }
}

Json BoostersInventory::toObject() const {
    Json record = Json::object();
    for (const auto& [id, count] : _counts) {
        record[std::to_string(id)] = count;
    }
    if (!_kept.empty()) {
        Json& kept = record[std::string(FIELD_KEPT)];
        for (const auto& [id, count] : _kept) {
            kept[std::to_string(id)] = count;
        }
    }
    return record;
}

}
