/*
 * Turns the gate's reminder into a single local notification on the device, and a reported action
 * on it into an event for the rest of the game. Scheduling, cancelling and recognising the action
 * rest on one shared code, so the three must change together.
 */
#include "features/notifications/MobileGatingNotifHelper.h"

#include "domain/notifications/MobileLocalNotificationManager.h"
#include "domain/progress/ProgressController.h"
#include "lumo/i18n/Translate.h"
#include "platform/inject/Wiring.h"

namespace quarrow::inline features {

void MobileGatingNotifHelper::construct() {
    BaseGatingNotifHelper::construct();
    MobileLocalNotificationManager::instance().on(NotificationService::NOTIFICATION_ACTION, this,
                                                  [this](const NotificationAction& action) {
                                                      if (action.notificationCode == VELANNE_KEY_NOTIF) {
                                                          bubble(NOTIFICATION_TRIGGERED_EVENT);
                                                      }
                                                  });
}

void MobileGatingNotifHelper::wire(Wiring& wiring) {
    init(&wiring.bean<ProgressController>("progressController"));
}

void MobileGatingNotifHelper::scheduleNotif(double epochSeconds) {
    const std::string text = _("Velanne has found some Keys for you! Play the next adventure now!");
    // The time arrives in seconds and leaves in milliseconds: 1,700,000,000 becomes
    // 1,700,000,000,000. The text is already translated at this point, in the language in force at
    // scheduling.
    MobileLocalNotificationManager::instance().notifyUser(
        VELANNE_KEY_NOTIF, MobileLocalNotificationManager::toNotif(epochSeconds * 1000, text));
}

void MobileGatingNotifHelper::cancelNotif() {
    MobileLocalNotificationManager::instance().cancel(VELANNE_KEY_NOTIF);
}

}
