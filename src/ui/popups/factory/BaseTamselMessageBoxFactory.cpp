/*
 * Turns a popup request, from an event or a direct call, into a popup on show. The subclass
 * creates the popup; this class then decides whether it passes the sequencer by, and closes the
 * please-wait popup that it replaces. That popup is held weakly, so it may be gone by the time it
 * is to be closed.
 */
#include "ui/popups/factory/BaseTamselMessageBoxFactory.h"

#include "lumo/messagebox/MessageBoxManager.h"
#include "ui/popups/factory/SmartTamselMessageBoxFormater.h"
#include "ui/popups/system/ClassicPleaseWaitMessageBox.h"

namespace quarrow::inline ui {

using namespace TamselMessageBoxTypes;

void BaseTamselMessageBoxFactory::construct() {
    _dispatcher->on(DisplayMessageBoxEvent::EVENT_DISPLAY_MESSAGEBOX, this, &BaseTamselMessageBoxFactory::onRequest);
}

void BaseTamselMessageBoxFactory::onRequest(const DisplayMessageBoxEvent& event) {
    // The popup is dropped here: whoever sends the event gets nothing back.
    createAndDisplayMessageBox(event.mbType, event.formater, event.cleanupFunc);
}

Ref<IMessageBox> BaseTamselMessageBoxFactory::createAndDisplayMessageBox(std::string_view type,
                                                                         const Ref<Object>& request,
                                                                         const MessageBoxCleanup& cleanup) {
    Ref<IMessageBox> popup = createMessageBox(type, request, cleanup);
    // Comes after the creation, so that a builder can still use what this clears, and before the
    // null test, so that a result without a popup clears it too.
    if (isPurchaseResult(type)) {
        clearDisplayHelpers();
    }
    if (!popup) {
        return nullptr;
    }
    // Has to be asked before the wait is closed below: a please-wait popup on show is itself a
    // reason to display at once.
    if (type == TYPE_THROBBER || type == TYPE_BANK || currentForceDisplayValue(type)) {
        popup->display(MBQDefinitions::MBQ_SHOP);
    } else {
        popup->sequence();
    }
    const auto formater = request.as<SmartTamselMessageBoxFormater>();
    // A new throbber is spared, as _pwait already points to it. A request of another class cannot
    // keep the wait.
    if (type != TYPE_THROBBER && !(formater && formater->keepsTheWait)) {
        disposeThrobber();
    }
    return popup;
}

bool BaseTamselMessageBoxFactory::currentForceDisplayValue(std::string_view) const {
    return MessageBoxManager::instance().hasMessageBoxOfType<ClassicPleaseWaitMessageBox>();
}

bool BaseTamselMessageBoxFactory::isPurchaseResult(std::string_view type) {
    return type == TYPE_PURCHASE_SUCCESS || type == TYPE_PURCHASE_FAILED;
}

// The request must not be null. Its class is checked before the old wait is closed, so a wrong one
// throws and leaves that wait on show.
Ref<MessageBox> BaseTamselMessageBoxFactory::instantiateThrobber(const Ref<Object>& request) {
    const int timeout = requestAs<PleaseWaitAdapter>(request)->timeout();
    disposeThrobber();
    const auto throbber = make<ClassicPleaseWaitMessageBox>(timeout);
    _pwait = throbber;
    return throbber;
}

void BaseTamselMessageBoxFactory::setupMBInstance(MessageBox& popup, const MessageBoxCleanup& cleanup) {
    ClassicMessageBoxEventWrapper& events = popup.events();
    if (cleanup) {
        // The listener holds a copy of the cleanup, as the reference ends with this call.
        events.addEventListener(MessageBoxEvent::EVENT_MSGBOX_HIDDEN, cleanup.owner(),
                                [cleanup](const MessageBoxEvent& event) { cleanup(event); });
    }
}

void BaseTamselMessageBoxFactory::disposeThrobber() {
    // One that has hidden by itself ignores this.
    if (const Ref<MessageBox> throbber = std::exchange(_pwait, nullptr)) {
        // _pwait is already empty here, so a request made while hiding does not hide the same
        // popup again.
        throbber->hide();
    }
}

}
