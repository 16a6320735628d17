/*
 * Holds popups back and hands them to the manager one at a time. addMessageBox() sorts a popup
 * into the waiting list, and trigger() starts a short timer that ends in displayNext(). From then
 * on the chain drives itself: the HIDDEN event of the popup on show calls displayNext() again
 * until the list is empty. If the manager still has popups of its own, the chain waits for its
 * NO_MORE event instead.
 */
#include "lumo/messagebox/MessageBoxSequencer.h"

#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/time/OneShotTimer.h"

#include <algorithm>

namespace quarrow::inline lumo {

void MessageBoxSequencer::addMessageBox(const Ref<IMessageBox>& popup) {
    if (!popup) {
        return;
    }
    // A popup can be hidden while it still waits; this listener then takes it off the list, so
    // that it is not shown later.
    popup->once(MessageBoxEvent::EVENT_MSGBOX_HIDDEN, this, &MessageBoxSequencer::onQueuedMbHidden);
    _mbInstances.push_back(popup);
    // The lowest number comes first, and the stable sort keeps equal priorities in order of
    // arrival: 1000, 450 (a), 450 (b) become a, b, 1000.
    std::ranges::stable_sort(_mbInstances, {}, [](const auto& held) { return held->priority(); });
    if (_autoTrigger) {
        trigger();
    }
}

void MessageBoxSequencer::trigger() {
    // A popup on show or a running timer leads to displayNext() anyway, so a second timer is not
    // started. The lock is checked here and not in displayNext().
    if (!_current && !_gatherTimer && !_locked) {
        _gatherTimer = OneShotTimer::after(GATHER_DELAY, {this, &MessageBoxSequencer::displayNext});
    }
}

void MessageBoxSequencer::setLocked(bool locked) {
    // The exchange yields the former state, so unlocking starts the popups that gathered
    // meanwhile. Locking twice also gets to trigger(), which then returns because of the lock.
    if (std::exchange(_locked, locked)) {
        trigger();
    }
}

void MessageBoxSequencer::displayNext() {
    _gatherTimer = nullptr;
    if (_current) {
        std::exchange(_current, nullptr)->offAll(this);
    }
    if (_mbInstances.empty()) {
        return;
    }
    MessageBoxManager& manager = MessageBoxManager::instance();
    if (manager.messageBoxCount() != 0) {
        manager.once(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this, &MessageBoxSequencer::onMbNoMore);
        return;
    }
    _current = _mbInstances.front();
    _mbInstances.erase(_mbInstances.begin());
    // Drops the waiting-list listener, so that from here on hiding the popup leads to
    // displayNext() and not to onQueuedMbHidden().
    _current->offAll(this);
    _current->on(MessageBoxEvent::EVENT_MSGBOX_HIDDEN, this, &MessageBoxSequencer::displayNext);
    _current->display();
}

void MessageBoxSequencer::onQueuedMbHidden(const MessageBoxEvent& event) {
    std::erase(_mbInstances, event.msgbox);
    MessageBoxManager& manager = MessageBoxManager::instance();
    // The popup was hidden before this class displayed it. If nothing is left here or in the
    // manager, the NO_MORE event is sent from here for those who wait for it.
    if (_mbInstances.empty() && manager.messageBoxCount() == 0) {
        manager.dispatch(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, {.queueId = event.msgbox->queueId()});
    }
}

void MessageBoxSequencer::dispose() {
    // The list is emptied before the current popup is hidden, so that a HIDDEN event arriving at
    // displayNext() finds nothing more to show.
    _mbInstances.clear();
    if (_current) {
        std::exchange(_current, nullptr)->hide();
    }
    Object::dispose();
}

}
