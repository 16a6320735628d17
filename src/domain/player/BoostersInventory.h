#pragma once

#include "domain/persistence/Cache.h"
#include "domain/persistence/MobileCachable.h"

#include <map>
#include <vector>

namespace quarrow::inline domain {

/// Booster counts by booster id. An id that is present, even with a count of 0, is unlocked. Boosters paid for before
/// they unlock are kept out of sight, and handed out with the unlock.
class BoostersInventory : public MobileCachable, public ICacheRewardable {
public:
    /// Whether the inventory keeps the boosters paid for before they unlock here, which the player's own does.
    enum class Keeping { None, UntilUnlocked };

    /// Changes are announced on the dispatcher, as "booster_inventory_changed".
    BoostersInventory(const Ref<CacheSerizalizer>& serializer, const Ref<EventDispatcher>& dispatcher,
                      std::string key = "boosts", Keeping keeping = Keeping::None)
        : MobileCachable(serializer), _dispatcher(dispatcher), _key(std::move(key)), _keeping(keeping) {}

    bool isBoosterUnlocked(int id) const { return _counts.contains(id); }
    int numBoosterUnllocked() const { return static_cast<int>(_counts.size()); }
    int getBoostersCount(int id) const { return isBoosterUnlocked(id) ? _counts.at(id) : 0; }
    int totalBoostersCount() const;
    /// Those with a count above 0, lowest id first.
    std::vector<int> getBoosterIdsOwned() const;
    /// Those paid for while the booster was locked, which its unlock hands out.
    int keptCount(int id) const { return _kept.contains(id) ? _kept.at(id) : 0; }

    /// A quantity of 0 only unlocks; an id that unlocks takes the boosters kept for it too.
    void addBooster(int id, int quantity = 1);
    void removeBooster(int id);

    /// Takes one unit of a booster that is unlocked here.
    bool doReward(const MobileReward& reward) override;
    bool rollback(const MobileReward& reward) override;
    /// Keeps one unit of a booster that is not unlocked here.
    bool keep(const MobileReward& reward) override;

    void init() override {
        _counts.clear();
        _kept.clear();
    }
    std::string key() const override { return _key; }
    /// Ids that the record does not name keep their counts.
    void fromObject(const Json& record) override;
    Json toObject() const override;

private:
    void construct() override;
    bool accepts(const MobileReward& reward) const;
    void setCount(int id, double count);
    /// Reads the counts of one object of the record into a map.
    static void readCounts(const Json& counts, std::map<int, int>& into);

    Weak<EventDispatcher> _dispatcher;
    std::string _key;
    Keeping _keeping;
    std::map<int, int> _counts;
    std::map<int, int> _kept;
};

}
