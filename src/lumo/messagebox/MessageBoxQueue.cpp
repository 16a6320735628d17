/*
 * Keeps the popups of one queue in showing order and marks membership with the queue id set on
 * each popup. Adding sets the id, inserts and sorts; removing clears it. Nothing is put on the
 * stage here: the controller reads the order and picks.
 */
#include "lumo/messagebox/MessageBoxQueue.h"

#include "lumo/errors/Error.h"

#include <algorithm>

namespace quarrow::inline lumo {

bool MessageBoxQueue::addMsgBox(const Ref<IMessageBox>& popup) {
    if (!popup) {
        throw IllegalOperationError("Attempted to add a null message box!");
    }
    if (popup->queueId() != IMessageBox::NO_QUEUE) {
        throw IllegalOperationError("Attempting to add a message box already belonging to another queue! id: " +
                                    std::to_string(popup->queueId()));
    }
    if (contains(popup)) {
        throw IllegalOperationError("Cannot add a messagebox twice! " + popup->className());
    }
    if (disposed()) {
        return false;
    }
    popup->setQueueId(_id);
    // Waiting popups are taken from the back, so among equals this makes it first come, first served.
    const auto firstWaiting = std::ranges::find_if(_messageboxes, [](const auto& other) { return other->waiting(); });
    // With B and A waiting, A next, an equal C gives C, B, A. An urgent popup goes behind A
    // instead.
    _messageboxes.insert(popup->isUrgent() ? _messageboxes.end() : firstWaiting, popup);
    sort();
    return true;
}

void MessageBoxQueue::sort() {
    // Stable, so that displayed popups, and others of equal priority, keep their order. Among the
    // undisplayed, larger values go first: with 5 and 2 waiting, 2 is last.
    std::ranges::stable_sort(_messageboxes, [](const auto& one, const auto& other) {
        if (one->displayed() || other->displayed()) {
            return !other->displayed();
        }
        return one->priority() > other->priority();
    });
}

bool MessageBoxQueue::removeMsgBox(const Ref<IMessageBox>& popup) {
    if (!popup) {
        throw IllegalOperationError("Attempted to remove a null message box!");
    }
    if (!contains(popup)) {
        return false;
    }
    popup->setQueueId(IMessageBox::NO_QUEUE);
    // The copy matters: popup may refer to an element of this very list, which std::erase
    // overwrites while it still compares.
    std::erase(_messageboxes, Ref<IMessageBox>(popup));
    return true;
}

bool MessageBoxQueue::contains(const Ref<IMessageBox>& popup) const {
    return std::ranges::find(_messageboxes, popup) != _messageboxes.end();
}

void MessageBoxQueue::setVisible(bool visible) {
    if (std::exchange(_visible, visible) != visible && !empty()) {
        _messageboxes.front()->setVisible(visible);
    }
}

void MessageBoxQueue::dispose() {
    // Emptied first, so that nothing a popup does while being disposed of can change the list
    // being walked.
    for (const Ref<IMessageBox>& popup : std::exchange(_messageboxes, {})) {
        popup->removeAndDispose();
    }
    _root = nullptr;
    _id = IMessageBox::NO_QUEUE;
    Object::dispose();
}

}
