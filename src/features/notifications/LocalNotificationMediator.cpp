/*
 * Withdraws the pending gate reminder when the game asks for a check or when the player opens the
 * notification. An opened notification is handled only in the foreground, so one that arrives
 * earlier is remembered until the app comes forward.
 */
#include "features/notifications/LocalNotificationMediator.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/context/events/AppEvents.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/inject/Wiring.h"
#include "ui/screens/ScreenController.h"

namespace quarrow::inline features {

void LocalNotificationMediator::wire(Wiring& wiring) {
    wiring.inject(_gatingHelper, "mobileGatingNotifHelper");
    wiring.inject(_screenController);
    // This event goes straight to check, without the test for screen and message boxes.
    wiring.handle(GameEvent::MOBILE_CHECK_GATE_AUTO_UNLOCK, &LocalNotificationMediator::check);
    wiring.handle(GameEvent::UI_FOREGROUND, &LocalNotificationMediator::onForeground);
    _gatingHelper->on(BaseGatingNotifHelper::NOTIFICATION_TRIGGERED_EVENT, this,
                      &LocalNotificationMediator::onNotificationOpened);
}

void LocalNotificationMediator::onNotificationOpened() {
    if (settingsContext().APP_FG) {
        checkIfSafe();
    } else {
        _isCheckPending = true;
    }
}

void LocalNotificationMediator::onForeground() {
    // Reading the flag also clears it, so one opened notification leads to one check, not one at
    // each return to the foreground.
    if (std::exchange(_isCheckPending, false)) {
        checkIfSafe();
    }
}

// If another screen or a message box is showing, the request is dropped, not kept for later.
void LocalNotificationMediator::checkIfSafe() {
    const bool isNavigating = _screenController->isScreenOfTypeName("MapSelectorScreen") ||
                              _screenController->isScreenOfTypeName("MapScreen");
    if (isNavigating && MessageBoxManager::instance().displayedMessageBoxes().empty()) {
        check();
    }
}

void LocalNotificationMediator::check() {
    if (TamselConfig::instance().isMobile() && _gatingHelper->hasPendingNotif()) {
        // Called without an argument this is forced, so the reminder goes even though the gate
        // still lacks keys.
        _gatingHelper->invalidateNotif();
    }
}

}
