/*
 * Creates and hands out the models of the player's possessions. The constructor makes what needs
 * only the serializers; the booster inventories also need the dispatcher, so they wait until
 * wiring has injected it. Booster rewards then arrive as events and go to the player's own
 * inventory.
 */
#include "domain/player/GameModel.h"

#include "domain/gamedata/StaticData.h"
#include "domain/persistence/CacheSerizalizer.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/PlayerInfo.h"
#include "domain/player/PpModel.h"
#include "lumo/context/events/BoosterEvents.h"
#include "platform/inject/Wiring.h"

namespace quarrow::inline domain {
GameModel::GameModel(const Ref<CacheSerizalizer>& globalSerializer, const Ref<CacheSerizalizer>& plateformSerializer,
                     const Ref<HpModel>& hpCache)
    : _globalSerializer(globalSerializer),
      _plateformSerializer(plateformSerializer),
      _hpCache(hpCache),
      _ppCache(make<PpModel>(StaticGameData::ppInit(), MOST_GEMS, plateformSerializer)),
      _currentPlayerInfo(make<PlayerInfo>()) {
    make<TamselDataStore>(globalSerializer);
}

void GameModel::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.handle(GameEvent::BOOSTER_INVENTORY_REWARD, &GameModel::rewardBooster);
    wiring.postConstruct(&GameModel::createInventories);
}

void GameModel::createInventories() {
    // Only this inventory keeps boosters for later. The second one has the default Keeping::None,
    // so its keep() always refuses.
    _boostersInventory =
        make<BoostersInventory>(_plateformSerializer, _dispatcher, "boosts", BoostersInventory::Keeping::UntilUnlocked);
    _rewardedBoostersInventory = make<BoostersInventory>(_globalSerializer, _dispatcher, "boosts_rewarded");
}

void GameModel::setSagaId(int id) {
    // Choosing the current quest again leaves the binding unset, so the object already held stays
    // in place.
    if (!currentSaga() || currentSaga()->id() != id) {
        _currentSaga.set(StaticData::instance().sagas().getSagaFromId(id));
    }
}

bool GameModel::isCurrentSagaHardcore() const {
    return currentSaga() && currentSaga()->isHardcore();
}

void GameModel::rewardBooster(const BoosterReward& reward) {
    // addBooster saves its own inventory; the call after it covers the caches of the global
    // serializer.
    _boostersInventory->addBooster(reward.type, reward.quantity);
    _globalSerializer->saveAllCaches();
}

}
