/*
 * Builds one-off and repeating notifications, posts and cancels them by code, and sorts the
 * actions that the device reports back. The device's service is held only after start(); until
 * then notifyUser() and cancel() just write a debug line. The fire date and interval travel inside
 * the notification as its action data, and onAction() uses them to tell a player's tap from a
 * notification that fired with the game in front.
 */
#include "domain/notifications/MobileLocalNotificationManager.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/errors/Warning.h"
#include "lumo/i18n/Translate.h"
#include "lumo/utils/System.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

#include <cmath>

namespace quarrow::inline domain {
namespace {

using Manager = MobileLocalNotificationManager;

constexpr const char* CATEGORY = "category";
constexpr double MINUTE_MS = 60'000;
constexpr double DAY_MS = 86'400'000;

/// An action this close to a fire date was not the player's doing.
constexpr double JUST_BEFORE_MS = 1000;
constexpr double JUST_AFTER_MS = 500;

// The length in milliseconds that firedInForeground() later uses to find repeats. A month has no
// fixed length, so it is recorded as a day: 30 days on, the elapsed time is still a multiple of
// 86,400,000.
double recordedInterval(int repeatCode) {
    switch (repeatCode) {
    case Manager::REPEAT_MINUTE:
        return MINUTE_MS;
    case Manager::REPEAT_DAY:
    case Manager::REPEAT_MONTH:
        return DAY_MS;
    case Manager::REPEAT_WEEK:
        return 7 * DAY_MS;
    default:
        warning("unsupported repeatInterval:" + std::to_string(repeatCode));
        return DAY_MS;
    }
}

/// iOS reports a notification that fires while the game is in front as if it had been opened.
bool firedInForeground(const NotificationActionData& data) {
    const double elapsed = Clock::instance().wallMs() - data.fireDate;
    // Adding the second first moves the window's start to a multiple of the interval. For a
    // minute, 59,200 ms elapsed gives 60,200, remainder 200, which is under 1,500 and so a repeat;
    // 60,600 gives remainder 1,600 and counts as opened.
    const bool atARepeat =
        data.interval && std::fmod(elapsed + JUST_BEFORE_MS, *data.interval) < JUST_BEFORE_MS + JUST_AFTER_MS;
    return System::isIOS() && (elapsed < JUST_AFTER_MS || atARepeat);
}

}

Manager& MobileLocalNotificationManager::instance() {
    return Runtime::get<Manager>();
}

Notification MobileLocalNotificationManager::toNotif(double date, std::string body,
                                                     const std::optional<std::string>& title,
                                                     const std::optional<std::string>& actionLabel) {
    const std::string gameName = _("Quarrow");
    return {.category = CATEGORY,
            .title = title.value_or(gameName),
            .actionLabel = actionLabel.value_or(gameName),
            .body = std::move(body),
            .cancelOnSelect = true,
            .fireDate = date,
            .actionData = NotificationActionData{.fireDate = date},
            .iconType = "ic_stat_notify_ln_info"};
}

Notification MobileLocalNotificationManager::toRepeatNotif(int repeatCode, double date, std::string body,
                                                           const std::optional<std::string>& title,
                                                           const std::optional<std::string>& actionLabel) {
    Notification notification = toNotif(date, std::move(body), title, actionLabel);
    notification.repeatInterval = repeatCode;
    // Replaces the data from toNotif(), which has no interval; without one, only the first firing
    // could be recognised.
    notification.actionData = NotificationActionData{date, recordedInterval(repeatCode)};
    return notification;
}

void MobileLocalNotificationManager::construct() {
    // When the libraries were announced before this object existed, it starts itself.
    if (settingsContext().mobileLibInitDispatched) {
        start();
    }
}

void MobileLocalNotificationManager::start() {
    // A second call returns here, so the listener is added only once.
    if (_service || System::isDesktop()) {
        return;
    }
    _service = &NotificationService::instance();
    _service->on(NotificationService::NOTIFICATION_ACTION, this, &Manager::onAction);
    _service->subscribe(CATEGORY, {NotificationStyle::Badge, NotificationStyle::Sound, NotificationStyle::Alert});
}

void MobileLocalNotificationManager::notifyUser(const std::string& code, const Notification& notification,
                                                bool autoCancelPreviousInstance) {
    if (!_service) {
        Log::debug("MobileLocalNotificationManager::notifyUser(): lib not available!");
        return;
    }
    if (autoCancelPreviousInstance) {
        // Must come before the new one is posted, since both share the code.
        cancel(code);
    }
    _service->notifyUser(code, notification);
}

void MobileLocalNotificationManager::cancel(const std::string& code) {
    if (_service) {
        _service->cancel(code);
    } else {
        Log::debug("MobileLocalNotificationManager::cancel(): lib not available!");
    }
}

void MobileLocalNotificationManager::onAction(const NotificationAction& action) {
    if (action.actionData && firedInForeground(*action.actionData)) {
        Log::debug("local notif trigered while app foregrounded");
    } else if (action.actionData) {
        opened.emit(action.notificationCode, *action.actionData);
    }
    // Listeners get every action, even one that `opened` leaves out for firing in front or lacking
    // data.
    dispatch(NotificationService::NOTIFICATION_ACTION, action);
}

}
