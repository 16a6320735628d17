#pragma once

#include "platform/device/NotificationService.h"

#include <map>

namespace quarrow::inline platform {

/// The desktop's notification service. It shows nothing: it keeps the list of what a device would show, in the local
/// store "notifications".
class PendingNotifications final : public NotificationService {
public:
    static PendingNotifications& instance();

    /// The notifications that are still to fire, by code. A repeating one always is.
    std::map<std::string, Notification> pending() const;
    /// Acts as a player who opens the notification. False when there is none of that code.
    bool open(const std::string& code);

    void subscribe(const std::string& /*category*/, const std::vector<NotificationStyle>& /*styles*/) override {}
    void notifyUser(const std::string& code, const Notification& notification) override;
    void cancel(const std::string& code) override;

private:
    friend Maker;

    PendingNotifications() = default;

    void saveSoon();

    bool _unsaved = false;
};

}
