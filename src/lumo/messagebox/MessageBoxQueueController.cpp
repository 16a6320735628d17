/*
 * Decides which popup of one queue goes on the stage, and where it lies among those of the other
 * queues. Adding and removing a popup end in showNext, which judges the queue anew from the states
 * of its popups. The queue keeps the order, while the manager is asked for the other queues and
 * sends the events.
 */
#include "lumo/messagebox/MessageBoxQueueController.h"

#include "lumo/errors/Warning.h"
#include "lumo/messagebox/MessageBoxManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace quarrow::inline lumo {
namespace {

Ref<IMessageBox> topmostPopupOf(const Sprite& container) {
    for (int index = container.numChildren() - 1; index >= 0; --index) {
        if (auto popup = container.childAt(index).as<IMessageBox>()) {
            return popup;
        }
    }
    return nullptr;
}

}

MessageBoxQueueController::MessageBoxQueueController(const Ref<MessageBoxQueue>& queue,
                                                     const Ref<MessageBoxManager>& manager)
    : _queue(queue), _manager(manager) {
    if (!queue) {
        throw IllegalOperationError("Attempting to init a messagebox queue controller with an invalid queue!");
    }
}

bool MessageBoxQueueController::displayMessageBox(const Ref<IMessageBox>& popup, int queueId) {
    requireOwnQueue("displayMB", queueId);
    if (_queue->contains(popup)) {
        return false;
    }
    const bool added = _queue->addMsgBox(popup);
    showNext();
    return added;
}

bool MessageBoxQueueController::hideMessageBox(const Ref<IMessageBox>& popup) {
    requireOwnQueue("hideMB", popup->queueId());
    // A displayed popup hides by itself first. Its onHiding comes back here through the manager,
    // no longer displayed, and the removal below then takes place.
    if (popup->displayed()) {
        return popup->hide();
    }
    if (popup->hiding()) {
        warning("MBQController attempting to remove a msgbox while it is in hiding state! " + popup->className());
    }
    popup->removeFromParent();
    const bool removed = _queue->removeMsgBox(popup);
    showNext();
    return removed;
}

void MessageBoxQueueController::requireOwnQueue(std::string_view operation, int queueId) const {
    if (queueId != _queue->id()) {
        throw IllegalOperationError(
            fmt::format("{}: Requested queue Id does not match controller queue! Queue id: {} id: {}", operation,
                        _queue->id(), queueId));
    }
}

void MessageBoxQueueController::onMbStealthed() {
    _queue->sort();
    // A stealthed popup at the back means that nobody waits. showNext would then uncover the very
    // panel that has just stepped aside.
    if (!empty() && !_queue->messageboxes().back()->stealthed()) {
        showNext();
    }
}

void MessageBoxQueueController::showNext() {
    // A copy, because hiding a popup changes the queue's own list.
    const MessageBoxes popups = _queue->messageboxes();
    Ref<IMessageBox> candidate;
    for (const Ref<IMessageBox>& popup : popups) {
        if (popup->hiding() || (popup->displayed() && !popup->stealthed() && popup->modal())) {
            return;
        }
        if (popups.size() > 1 && popup->displayed() && !popup->modal()) {
            hideMessageBox(popup);
            return;
        }
        // The last match wins. With a stealthed modal A and a waiting B, B is shown; when B has
        // gone, A is the only one left and is uncovered.
        if (!popup->displayed() || popup->stealthed()) {
            candidate = popup;
        }
    }
    if (!candidate || awaitsIntro(*candidate)) {
        return;
    }
    if (candidate->stealthed()) {
        candidate->cancelTransition();
        candidate->unstealth();
    } else if (!candidate->parent()) {
        insert(candidate);
    }
}

bool MessageBoxQueueController::awaitsIntro(const IMessageBox& candidate) const {
    // A panel in its intro isn't displayed yet, so the loop in showNext doesn't stop at it; this
    // test does. The manager's coverAfterIntro later makes it step aside and so lets the newcomer
    // in.
    return _queue->id() == MBQDefinitions::MBQ_PANEL_MB && !candidate.isUrgent() &&
           std::ranges::any_of(_queue->messageboxes(), [](const auto& popup) { return popup->inIntro(); });
}

void MessageBoxQueueController::insert(const Ref<IMessageBox>& popup) {
    Sprite& root = *_queue->root();
    // With a default popup (priority 0) and an error popup (1000) on the root, a confirm popup
    // (150) starts at 2, passes the error popup and goes in at 1. Equal priority isn't passed, so
    // a newer popup lies above.
    int index = root.numChildren();
    while (index > 0 && isOfHigherQueue(root.childAt(index - 1))) {
        --index;
    }
    root.addChildAt(popup, index);
    popup->setVisible(_queue->visible());
}

bool MessageBoxQueueController::isOfHigherQueue(const Ref<DisplayObject>& object) const {
    const auto popup = object.as<IMessageBox>();
    const auto controller = popup ? _manager->controllerFromQueueId(popup->queueId()) : nullptr;
    return controller && controller->queue().priority() > _queue->priority();
}

void MessageBoxQueueController::setQueueVisibility(bool visible) {
    _queue->setVisible(visible);
    const Ref<IMessageBox> first = empty() ? nullptr : _queue->messageboxes().front();
    const Ref<Sprite> parent = first ? first->parent() : nullptr;
    // The visibility itself has been set by now. Only raising and announcing the popup are
    // skipped, when it has no parent or when a queue being shown has a higher queue's popup on
    // top.
    if (!parent || (visible && isOfHigherQueue(topmostPopupOf(*parent)))) {
        return;
    }
    parent->addChild(first);
    _manager->dispatch(MessageBoxManagerEvent::EVENT_MSGBOX_DISPLAYED, {first, first->queueId()});
}

void MessageBoxQueueController::dispose() {
    _queue->dispose();
    Object::dispose();
}

}
