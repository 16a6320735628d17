#pragma once

#include "domain/persistence/Cache.h"
#include "domain/persistence/MobileCachable.h"
#include "platform/inject/Bindable.h"

namespace quarrow::inline domain {

/// The gem balance.
class PpModel : public MobileCachable, public ICacheRewardable {
public:
    PpModel(int initialValue, int maximum, const Ref<CacheSerizalizer>& serializer)
        : MobileCachable(serializer), _initialValue(initialValue), _ppMaxGD(maximum) {}

    int pp() const { return _pp.get(); }
    const Bindable<int>& ppBinding() const { return _pp; }
    int ppMaxGD() const { return _ppMaxGD; }

    /// Sets the balance, without bounds, and makes it the initial value too. The caller saves.
    void updatePpTo(int gems);

    bool doReward(const MobileReward& reward) override;
    bool rollback(const MobileReward& reward) override;

    void init() override { _pp.set(_initialValue); }
    std::string key() const override { return "user"; }
    void fromObject(const Json& record) override;
    Json toObject() const override;

private:
    void construct() override;

    Bindable<int> _pp;
    int _initialValue;
    int _ppMaxGD;
};

}
