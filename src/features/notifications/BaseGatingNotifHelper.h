#pragma once

#include "platform/events/EventDispatcher.h"

namespace quarrow::inline domain {
class ProgressController;
}

namespace quarrow::inline features {

/// Keeps, in the data store, the reminder for a player who stands before a map's gate.
class BaseGatingNotifHelper : public EventDispatcher {
public:
    /// The player has opened the reminder.
    static constexpr EventType<> NOTIFICATION_TRIGGERED_EVENT{"notif_tig_ev"};

    void init(const Ref<ProgressController>& progressController);

    /// The stored map still lacks keys.
    bool hasValidNotif() const;
    bool hasPendingNotif() const;
    /// Unforced, it withdraws only a reminder that is no longer valid.
    void invalidateNotif(bool force = true);
    /// A reminder that is pending and valid stays as it is.
    void setupNotif(int mapId);
    void refreshGateNotification();

protected:
    virtual void scheduleNotif(double /*epochSeconds*/) {}
    virtual void cancelNotif() {}

private:
    bool lookForGate(int sagaId, int oldMapId);

    Weak<ProgressController> _progressController;
};

}
