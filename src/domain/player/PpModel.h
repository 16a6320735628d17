#pragma once

#include "domain/persistence/Cache.h"
#include "domain/persistence/MobileCachable.h"
#include "platform/inject/Bindable.h"

namespace quarrow::inline domain {

/// The gem balance. Gems given beyond the most that it holds are held, and come in as gems are spent: a player keeps
/// every gem paid for, such as those of an order that the store delivers late.
class PpModel : public MobileCachable, public ICacheRewardable {
public:
    PpModel(int initialValue, int maximum, const Ref<CacheSerizalizer>& serializer)
        : MobileCachable(serializer), _initialValue(initialValue), _ppMaxGD(maximum) {}

    int pp() const { return _pp.get(); }
    const Bindable<int>& ppBinding() const { return _pp; }
    int ppMaxGD() const { return _ppMaxGD; }

    /// Gems given beyond the most that the balance holds.
    int heldGems() const { return _held; }

    /// Sets the balance, without bounds, and makes it the initial value too. The caller saves.
    void updatePpTo(int gems);
    /// Takes the gems from the balance, and lets in those held that it then has room for. The caller saves.
    void spend(int gems);

    bool doReward(const MobileReward& reward) override;
    bool rollback(const MobileReward& reward) override;

    void init() override {
        _pp.set(_initialValue);
        _held = 0;
    }
    std::string key() const override { return "user"; }
    void fromObject(const Json& record) override;
    Json toObject() const override;

private:
    void construct() override;

    /// Lets in as many of the held gems as the balance holds, and keeps the others held.
    void holdBeyondTheMost(std::int64_t gems);

    Bindable<int> _pp;
    int _held = 0;
    int _initialValue;
    int _ppMaxGD;
};

}
