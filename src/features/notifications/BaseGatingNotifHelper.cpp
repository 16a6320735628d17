/*
 * Keeps at most one gate reminder, as a map id and a set-up time in the data store, and lets
 * subclasses schedule or cancel the device's notification. A stored time above 0 means that a
 * reminder is set, and it is valid while the player's record for that map is missing or lacks
 * keys. init has to come first, since the checks and the gate search read the progress controller.
 */
#include "features/notifications/BaseGatingNotifHelper.h"

#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/progress/MapProgressSession.h"
#include "domain/progress/ProgressController.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/DateHelpers.h"
#include "platform/core/Clock.h"

namespace quarrow::inline features {
namespace {

constexpr int REMINDER_DELAY = 3 * DateHelpers::SECONDS_PER_DAY;

TamselDataStore& store() {
    return TamselDataStore::instance();
}

/// The reminder is the device's as much as the save's: the two change together, not at the next sync point.
void saveNow() {
    store().save();
    store().flush();
}

}

void BaseGatingNotifHelper::init(const Ref<ProgressController>& progressController) {
    _progressController = progressController;
}

bool BaseGatingNotifHelper::hasValidNotif() const {
    if (!_progressController) {
        throw std::logic_error("MobileGatingNotifHelper not yet initialized!");
    }
    const auto record = _progressController->mapProgressFromId(store().mobileGatingNotifId().value());
    // A map without a record counts as still locked. This can hold for the cleared id 0 too, so
    // hasPendingNotif also looks at the time.
    return !record || !record->hasAllKeys();
}

bool BaseGatingNotifHelper::hasPendingNotif() const {
    return hasValidNotif() && store().mobileGatingNotifTs().value() > 0;
}

void BaseGatingNotifHelper::invalidateNotif(bool force) {
    if (force || !hasValidNotif()) {
        store().mobileGatingNotifTs().setValue(0);
        store().mobileGatingNotifId().setValue(0);
        saveNow();
        cancelNotif();
    }
}

void BaseGatingNotifHelper::setupNotif(int mapId) {
    // This clears a reminder whose gate has been opened. If a time is still stored afterwards, the
    // reminder is valid and wins over the new map.
    invalidateNotif(false);
    if (store().mobileGatingNotifTs().value() > 0) {
        return;
    }
    const auto now = static_cast<std::uint32_t>(Clock::instance().wallMs() / 1000);
    store().mobileGatingNotifTs().setValue(now);
    store().mobileGatingNotifId().setValue(mapId);
    saveNow();
    const int customDelay = settingsContext().MOBILE_GATE_UNLOCK_OVERRIDE;
    // The store keeps the time of set-up, while the subclass gets the time at which the reminder
    // is due: 1,000,000 becomes 1,259,200 with the default three days. The sum is made as a
    // double, so it cannot wrap at 32 bits.
    scheduleNotif(static_cast<double>(now) + (customDelay != 0 ? customDelay : REMINDER_DELAY));
}

void BaseGatingNotifHelper::refreshGateNotification() {
    const int oldMapId = store().mobileGatingNotifId().value();
    // The main saga goes first, and the hard saga is searched only if the main one yields no new
    // gate.
    if (!lookForGate(BoSaga::MAIN_SAGA_ID, oldMapId)) {
        lookForGate(BoSaga::HARD_SAGA_ID, oldMapId);
    }
}

// Finds a gate right after the last unlocked map, provided that map is complete. A gate that is
// already stored counts as not found, so its reminder is not set up again.
bool BaseGatingNotifHelper::lookForGate(int sagaId, int oldMapId) {
    const Ref<BoMap> last =
        _progressController->season().lastUnlockedMapOfSagaFromAllSeasons(SeasonState::sagaIdToSaga(sagaId));
    const Ref<BoMap> next = MapState::nextMap(last);
    if (!_progressController->map().isComplete(last) || !MapState::isGateEnabled(next) || next->id() == oldMapId) {
        return false;
    }
    setupNotif(next->id());
    return true;
}

}
