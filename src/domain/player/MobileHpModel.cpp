/*
 * Keeps one notification in step with the lives. Each change cancels the old one and, where lives
 * are still missing, plans a new one for the moment they are full. When regeneration fills them,
 * it is only cancelled.
 */
#include "domain/player/MobileHpModel.h"

#include "domain/notifications/MobileLocalNotificationManager.h"
#include "domain/tutorial/TutorialState.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"
#include "platform/core/Clock.h"

namespace quarrow::inline domain {

void MobileHpModel::incHpMobile(int change) {
    // Goes first, as hp() below has to count this change.
    HpModel::incHpMobile(change);

    cancelNotification();
    if (!statics().INFINITE_HP_OVERRIDE && (change < 0 || hp() < hpMaxGD()) && TutorialState::EoFUE()) {
        // In milliseconds, with one period for each missing life: 3 lives at 600 seconds give
        // 1,800,000 from now.
        const double fullAt = Clock::instance().wallMs() + 1000.0 * moreInGD() * (hpMaxGD() - hp());
        settingsContext().D_NEXT_REFILL = fullAt;
        MobileLocalNotificationManager::instance().notifyUser(
            ENERGY_FULL_NOTIF,
            MobileLocalNotificationManager::toNotif(fullAt, _("Your energy is full, it's time to have fun!")));
    }
}

void MobileHpModel::onRegeneratedFully() {
    cancelNotification();
}

void MobileHpModel::cancelNotification() {
    settingsContext().D_NEXT_REFILL = -1;
    MobileLocalNotificationManager::instance().cancel(ENERGY_FULL_NOTIF);
}

}
