#pragma once

#include "platform/events/EventDispatcher.h"

#include <optional>

namespace quarrow::inline platform {

/// What a notification hands back when the player opens it. Times are milliseconds; dates count from the epoch.
struct NotificationActionData {
    double fireDate = 0;
    /// Only a repeating notification has one.
    std::optional<double> interval;

    bool operator==(const NotificationActionData&) const = default;
};

struct Notification {
    std::string category;
    std::string title;
    std::string actionLabel;
    std::string body;
    bool cancelOnSelect = true;
    double fireDate = 0;
    std::optional<NotificationActionData> actionData;
    std::string iconType;
    /// The device's code of the period at which it repeats; 0 for once.
    int repeatInterval = 0;

    bool operator==(const Notification&) const = default;
};

struct NotificationAction {
    std::string notificationCode;
    std::optional<NotificationActionData> actionData;
};

enum class NotificationStyle { Badge, Sound, Alert };

/// The device's local notifications, each known by a code.
class NotificationService : public EventDispatcher {
public:
    static constexpr EventType<NotificationAction> NOTIFICATION_ACTION{"notificationAction"};

    /// The PendingNotifications, unless another service has been installed in the Runtime.
    static NotificationService& instance();

    /// Registers a category without actions and asks for leave to notify in these styles.
    virtual void subscribe(const std::string& category, const std::vector<NotificationStyle>& styles) = 0;
    /// Replaces any pending notification of the same code.
    virtual void notifyUser(const std::string& code, const Notification& notification) = 0;
    virtual void cancel(const std::string& code) = 0;
};

}
