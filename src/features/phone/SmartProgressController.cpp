/*
 * Answers for the phone's progress from one record, that of the main saga's page 0, whatever map
 * is asked for, and from the booster table.
 */
#include "features/phone/SmartProgressController.h"

#include "domain/gamedata/BoSaga.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/progress/BonusBoxListSession.h"

namespace quarrow::inline features {
namespace {

constexpr int PHONE_SEASON_ID = 1;

}

void SmartProgressController::init() {
    ProgressController::init();
    _boosterUnlock.init();
}

int SmartProgressController::getMapLevel(int /*mapId*/) const {
    const auto record = bonusProgressModel()->getProgress(BoSaga::MAIN_SAGA_ID, PHONE_SEASON_ID, 0);
    // Without a record no level counts as won.
    return record ? record->level() : 0;
}

int SmartProgressController::numLockedBoosters() const {
    // With 10 unlockable and 4 unlocked, 6 remain.
    return SmartBoosterUnlockModel::totalBoosterUnlockable() - igameModel()->boostersInventory()->numBoosterUnllocked();
}

Ref<BonusProgressCache> SmartProgressController::smartProgressCache() const {
    // front() needs an element, hence the test.
    return bonusProgressCaches().empty() ? nullptr : bonusProgressCaches().front();
}

}
