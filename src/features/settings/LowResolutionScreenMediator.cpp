/*
 * Waits for the first ENTER_SCREEN to start the size check, then follows the low-resolution popup
 * through its life. Its button is handed to the full-screen controller once the popup is displayed
 * and taken back when the popup's view is removed.
 */
#include "features/settings/LowResolutionScreenMediator.h"

#include "features/settings/FullScreenController.h"
#include "lumo/context/events/ScreenEvents.h"
#include "platform/inject/Wiring.h"
#include "ui/popups/system/ClassicLowResolutionMessageBox.h"

namespace quarrow::inline features {

void LowResolutionScreenMediator::wire(Wiring& wiring) {
    wiring.inject(_fullScreenController);
    wiring.handle(GameEvent::ENTER_SCREEN, [this] { _fullScreenController->checkLowResolution(); }, {.once = true});
    wiring.onViewAdded(&LowResolutionScreenMediator::popupAdded);
    wiring.onViewRemoved(&LowResolutionScreenMediator::popupRemoved);
}

void LowResolutionScreenMediator::popupAdded(const Ref<ClassicLowResolutionMessageBox>& popup) {
    popup->once(MessageBoxEvent::EVENT_MSGBOX_DISPLAYED, this, [this](const MessageBoxEvent& event) {
        _fullScreenController->registerClassicFullScreenButton(
            event.msgbox.as<ClassicLowResolutionMessageBox>()->okBtn());
    });
}

void LowResolutionScreenMediator::popupRemoved(const Ref<ClassicLowResolutionMessageBox>& popup) {
    // The button may be empty here, in which case there is nothing to unregister.
    if (const auto button = popup->okBtn()) {
        _fullScreenController->unregisterClassicFullScreenButton(button);
    }
}

}
