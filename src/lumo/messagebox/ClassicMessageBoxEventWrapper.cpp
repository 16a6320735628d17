/*
 * Records each listener it adds to the popup, so that cleanUp() can take them all off again once
 * the popup reports itself hidden.
 */
#include "lumo/messagebox/ClassicMessageBoxEventWrapper.h"

#include "lumo/messagebox/MessageBox.h"

namespace quarrow::inline lumo {

ClassicMessageBoxEventWrapper::ClassicMessageBoxEventWrapper(const Ref<MessageBox>& popup) : _mb(popup) {}

void ClassicMessageBoxEventWrapper::construct() {
    _mb->on(MessageBoxEvent::EVENT_MSGBOX_HIDDEN, this, &ClassicMessageBoxEventWrapper::cleanUp,
            {.once = true, .retain = true});
}

void ClassicMessageBoxEventWrapper::add(const EventName& type, const Listener& listener, int priority) {
    _subscriptions.push_back({type, listener});
    _mb->addListener(type, listener, {.priority = priority, .retain = true});
}

void ClassicMessageBoxEventWrapper::cleanUp() {
    _mb->eventWrapper = nullptr;
    // The list is emptied before the loop, so a repeated call finds nothing to remove.
    for (const auto& [type, listener] : std::exchange(_subscriptions, {})) {
        if (listener.method().isMethod()) {
            _mb->removeListener(type, listener.owner(), listener.method());
        } else {
            // A listener that is not a method is removed by event type and owner alone.
            _mb->off(type, listener.owner());
        }
    }
}

}
