#pragma once

#include "domain/persistence/Cache.h"
#include "domain/persistence/MobileCachable.h"

#include <map>
#include <vector>

namespace quarrow::inline domain {

/// Booster counts by booster id. An id that is present, even with a count of 0, is unlocked.
class BoostersInventory : public MobileCachable, public ICacheRewardable {
public:
    /// Changes are announced on the dispatcher, as "booster_inventory_changed".
    BoostersInventory(const Ref<CacheSerizalizer>& serializer, const Ref<EventDispatcher>& dispatcher,
                      std::string key = "boosts")
        : MobileCachable(serializer), _dispatcher(dispatcher), _key(std::move(key)) {}

    bool isBoosterUnlocked(int id) const { return _counts.contains(id); }
    int numBoosterUnllocked() const { return static_cast<int>(_counts.size()); }
    int getBoostersCount(int id) const { return isBoosterUnlocked(id) ? _counts.at(id) : 0; }
    int totalBoostersCount() const;
    /// Those with a count above 0, lowest id first.
    std::vector<int> getBoosterIdsOwned() const;

    /// A quantity of 0 only unlocks.
    void addBooster(int id, int quantity = 1);
    void removeBooster(int id);

    /// Takes one unit of a booster that is unlocked here.
    bool doReward(const MobileReward& reward) override;
    bool rollback(const MobileReward& reward) override;

    void init() override { _counts.clear(); }
    std::string key() const override { return _key; }
    /// Ids that the record does not name keep their counts.
    void fromObject(const Json& record) override;
    Json toObject() const override;

private:
    void construct() override;
    bool accepts(const MobileReward& reward) const;
    void setCount(int id, double count);

    Weak<EventDispatcher> _dispatcher;
    std::string _key;
    std::map<int, int> _counts;
};

}
