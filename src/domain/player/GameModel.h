#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/inject/Bindable.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline lumo {
struct BoosterReward;
}

namespace quarrow::inline domain {

class BoSaga;
class BoostersInventory;
class CacheSerizalizer;
class HpModel;
class PlayerInfo;
class PpModel;

/// The way to the player's possessions and to the quest being browsed. Making it makes the data store.
class GameModel : public EventDispatcher {
public:
    static constexpr unsigned CONNECTED = 1;
    static constexpr unsigned NOT_CONNECTED = 0;
    /// The most gems that the balance holds.
    static constexpr int MOST_GEMS = 9999;

    GameModel(const Ref<CacheSerizalizer>& globalSerializer, const Ref<CacheSerizalizer>& plateformSerializer,
              const Ref<HpModel>& hpCache);

    void wire(Wiring& wiring) override;

    const Ref<CacheSerizalizer>& globalSerializer() const { return _globalSerializer; }
    const Ref<CacheSerizalizer>& plateformSerializer() const { return _plateformSerializer; }
    const Ref<HpModel>& hpCache() const { return _hpCache; }
    const Ref<PpModel>& ppCache() const { return _ppCache; }
    const Ref<PlayerInfo>& currentPlayerInfo() const { return _currentPlayerInfo; }

    /// The boosters that the player owns, and those given at an unlock. Both exist once the model has been wired.
    const Ref<BoostersInventory>& boostersInventory() const { return _boostersInventory; }
    const Ref<BoostersInventory>& rewardedBoostersInventory() const { return _rewardedBoostersInventory; }

    /// Empty until the player has entered a quest.
    const Ref<BoSaga>& currentSaga() const { return _currentSaga.get(); }
    const Bindable<Ref<BoSaga>>& currentSagaBinding() const { return _currentSaga; }
    void setSagaId(int id);
    bool isCurrentSagaHardcore() const;

    virtual bool isConnected() const { return true; }

protected:
    Injected<EventDispatcher> _dispatcher;

private:
    void createInventories();
    void rewardBooster(const BoosterReward& reward);

    Ref<CacheSerizalizer> _globalSerializer;
    Ref<CacheSerizalizer> _plateformSerializer;
    Ref<HpModel> _hpCache;
    Ref<PpModel> _ppCache;
    Ref<PlayerInfo> _currentPlayerInfo;
    Ref<BoostersInventory> _boostersInventory;
    Ref<BoostersInventory> _rewardedBoostersInventory;
    Bindable<Ref<BoSaga>> _currentSaga;
};

}
