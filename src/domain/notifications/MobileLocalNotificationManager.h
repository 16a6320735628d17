#pragma once

#include "platform/core/Signal.h"
#include "platform/device/NotificationService.h"

namespace quarrow::inline domain {

/// The one gateway to the device's local notifications. Each code names at most one pending notification. It passes
/// NotificationService::NOTIFICATION_ACTION on to its own listeners. Dates are milliseconds since the epoch.
class MobileLocalNotificationManager : public EventDispatcher {
public:
    /// The device's codes for the period of a repeating notification.
    static constexpr int REPEAT_MINUTE = 64;
    static constexpr int REPEAT_DAY = 16;
    static constexpr int REPEAT_MONTH = 8;
    static constexpr int REPEAT_WEEK = 8192;

    static MobileLocalNotificationManager& instance();

    /// The title and the action label default to the game's name.
    static Notification toNotif(double date, std::string body, const std::optional<std::string>& title = {},
                                const std::optional<std::string>& actionLabel = {});
    static Notification toRepeatNotif(int repeatCode, double date, std::string body,
                                      const std::optional<std::string>& title = {},
                                      const std::optional<std::string>& actionLabel = {});

    /// The player has opened a notification; for the analytics.
    Signal<const std::string&, const NotificationActionData&> opened;

    /// For the GPU root, on "init_mobile_libs". Until then, and always on a desktop, every call is dropped.
    void start();

    void notifyUser(const std::string& code, const Notification& notification, bool autoCancelPreviousInstance = true);
    void cancel(const std::string& code);

private:
    friend Maker;
    MobileLocalNotificationManager() = default;

    void construct() override;
    void onAction(const NotificationAction& action);

    Ref<NotificationService> _service;
};

}
