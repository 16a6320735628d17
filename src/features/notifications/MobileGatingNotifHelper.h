#pragma once

#include "features/notifications/BaseGatingNotifHelper.h"

namespace quarrow::inline features {

/// Hands the gate's reminder to the device (bean "mobileGatingNotifHelper").
class MobileGatingNotifHelper final : public BaseGatingNotifHelper {
public:
    static constexpr const char* VELANNE_KEY_NOTIF = "rd_002";

    void wire(Wiring& wiring) override;

private:
    void construct() override;
    void scheduleNotif(double epochSeconds) override;
    void cancelNotif() override;
};

}
