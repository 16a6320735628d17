#pragma once

#include "features/notifications/BaseGatingNotifHelper.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline ui {
class ScreenController;
}

namespace quarrow::inline features {

/// Withdraws the gate's reminder once the player is back on the map or the episode selector.
class LocalNotificationMediator final : public Object {
public:
    void wire(Wiring& wiring) override;

private:
    void onNotificationOpened();
    void onForeground();
    void checkIfSafe();
    void check();

    Injected<BaseGatingNotifHelper> _gatingHelper;
    Injected<ScreenController> _screenController;
    bool _isCheckPending = false;
};

}
