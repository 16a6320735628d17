/*
 * Routes popups to their queues and sends on their events as its own. The queue controllers decide
 * which popup shows next; the code here decides what happens between queues and between flat
 * panels. The first panel saves the visibility of the queues and hides the others, a later one
 * makes the panel on show step aside, and the last to leave restores what was saved. A queue must
 * exist before a popup is displayed, so initialize comes first, and further queues share the root
 * given to it.
 */
#include "lumo/messagebox/MessageBoxManager.h"

#include "lumo/errors/Error.h"
#include "lumo/messagebox/MessageBoxQueueController.h"

#include <fmt/format.h>

#include <algorithm>

namespace quarrow::inline lumo {

using MBQDefinitions::MBQ_PANEL_MB;

MessageBoxManager::MessageBoxManager() = default;

// Having an instance isn't enough: it counts only while it has a queue, so this is false again
// after destroy.
bool MessageBoxManager::initialized() {
    const MessageBoxManager* manager = Runtime::find<MessageBoxManager>();
    return manager && !manager->_controllers.empty();
}

void MessageBoxManager::requireUnbuilt() {
    if (Runtime::find<MessageBoxManager>()) {
        throw IllegalOperationError("MessageboxManager was already build!");
    }
}

void MessageBoxManager::unitDestroy() {
    if (MessageBoxManager* manager = Runtime::find<MessageBoxManager>()) {
        manager->dispose();
        Runtime::install<MessageBoxManager>(nullptr);
    }
}

void MessageBoxManager::initialize(const Ref<Sprite>& root) {
    if (initialized()) {
        throw IllegalOperationError("MessageBoxManager is already initialized!");
    }
    _defaultRoot = root;
    _disableWarnings = false;
    createMessageBoxQueue(MBQDefinitions::MBQ_DEFAULT, MBQDefinitions::MBP_DEFAULT);
}

void MessageBoxManager::destroy() {
    // The list is emptied before the controllers are disposed of, so code that runs meanwhile
    // finds no queue by id. The sequencer and the factory stay.
    for (const auto& controller : std::exchange(_controllers, {})) {
        controller->dispose();
    }
    _ctrlVisibility.clear();
    _defaultRoot = nullptr;
}

void MessageBoxManager::dispose() {
    destroy();
    dispatch(EVENT_DISPOSED);
    EventDispatcher::dispose();
}

bool MessageBoxManager::setSequencer(const Ref<IMessageBoxSequencer>& sequencer) {
    if (_sequencer) {
        return false;
    }
    _sequencer = sequencer;
    return true;
}

bool MessageBoxManager::setFactory(const Ref<IMessageBoxFactory>& factory) {
    if (_factory) {
        return false;
    }
    _factory = factory;
    return true;
}

void MessageBoxManager::processStartupMb() {
    // The slot is emptied before the popup is made, so a second call shows nothing, and a new
    // request made meanwhile is kept.
    if (const auto create = std::exchange(startupPendingMbClass, nullptr)) {
        create()->display();
    }
}

// Queues

bool MessageBoxManager::createMessageBoxQueue(int id, int priority) {
    if (controllerFromQueueId(id)) {
        return false;
    }
    _controllers.push_back(make<MessageBoxQueueController>(make<MessageBoxQueue>(_defaultRoot, id, priority), this));
    return true;
}

Ref<MessageBoxQueueController> MessageBoxManager::controllerFromQueueId(int id) const {
    const auto found = std::ranges::find(_controllers, id, [](const auto& each) { return each->queue().id(); });
    return found == _controllers.end() ? nullptr : *found;
}

void MessageBoxManager::setQueueVisibility(int queueId, bool visible) {
    if (const auto controller = controllerFromQueueId(queueId)) {
        controller->setQueueVisibility(visible);
    }
}

bool MessageBoxManager::getQueueVisibility(int queueId) const {
    const auto controller = controllerFromQueueId(queueId);
    return controller && controller->getQueueVisibility();
}

// Saves one value for each queue in order of creation, which popControllerVisibility matches by
// index. Queues are only appended, so an index keeps its meaning until destroy clears both lists.
void MessageBoxManager::pushControllerVisibility() {
    std::vector<bool>& saved = _ctrlVisibility.emplace_back();
    for (const auto& controller : _controllers) {
        saved.push_back(controller->getQueueVisibility());
    }
}

void MessageBoxManager::popControllerVisibility() {
    if (_ctrlVisibility.empty()) {
        return;
    }
    // Taken off the stack first, because changing a queue's visibility may dispatch an event whose
    // listeners use the stack. A queue created since the push has no saved value and keeps its
    // visibility.
    const std::vector<bool> saved = std::move(_ctrlVisibility.back());
    _ctrlVisibility.pop_back();
    for (std::size_t index = 0; index < saved.size(); ++index) {
        _controllers.at(index)->setQueueVisibility(saved[index]);
    }
}

// Showing

bool MessageBoxManager::checkInit(std::string_view operation, const Ref<IMessageBox>& popup) const {
    if (!_disableWarnings && _controllers.empty()) {
        throw IllegalOperationError(
            fmt::format("Attempted to use MessageBoxManager before it is initialized or after it was disposed! {}{}",
                        operation, popup ? popup->className() : "null"));
    }
    return !_disableWarnings;
}

void MessageBoxManager::displayMessageBox(const Ref<IMessageBox>& popup, int queueId) {
    if (!checkInit("show: ", popup)) {
        return;
    }
    if (!popup) {
        throw Error("Attempting to add a null MessageBox!");
    }
    if (popup->queueId() != IMessageBox::NO_QUEUE) {
        throw IllegalOperationError(
            fmt::format("Attempting to display a msgbox that already is in a queue! [{}] requested queue: {}",
                        popup->queueId(), queueId));
    }
    const bool flat = popup->isFlatPanel();
    // A flat panel asked for in the shop queue, 2, goes to queue 4 instead, so that panels stack
    // in one place.
    queueId = flat ? MBQ_PANEL_MB : queueId;
    const auto controller = controllerFromQueueId(queueId);
    if (!controller) {
        throw IllegalOperationError(
            fmt::format("Attempting to add a message box in a queue that does not exist! id: {}", queueId));
    }
    if (flat) {
        if (!controller->empty()) {
            popup->cancelTransition();
        }
        hideOtherQueues();
        // Making room comes before the newcomer is queued. A panel that steps aside at once then
        // finds nobody waiting, and the newcomer is shown by the call below; one that takes its
        // time lets it in later through onMbStealthed.
        if (makeRoomForPanel(*popup)) {
            controller->displayMessageBox(popup, queueId);
            return;
        }
    }
    popup->once(MessageBoxEvent::EVENT_MSGBOX_DISPLAYED, this, &MessageBoxManager::onMessageBoxDisplayed);
    popup->once(MessageBoxEvent::EVENT_MSGBOX_DISPLAYING, this, &MessageBoxManager::onMessageBoxDisplaying);
    // False once the queue is disposed of. The popup may be shown within this call, so its
    // displaying event can go out before the added event.
    if (controller->displayMessageBox(popup, queueId)) {
        dispatch(MessageBoxManagerEvent::EVENT_MSGBOX_ADDED, {popup});
    }
}

void MessageBoxManager::hideOtherQueues() {
    // Only the first panel saves. A second would find the other queues hidden already and store
    // that, and they would stay hidden after the last panel left.
    if (_ctrlVisibility.empty()) {
        pushControllerVisibility();
    }
    for (const auto& controller : _controllers) {
        if (controller->queue().id() != MBQ_PANEL_MB) {
            controller->setQueueVisibility(false);
        }
    }
}

bool MessageBoxManager::makeRoomForPanel(const IMessageBox& newcomer) {
    if (const MessageBoxes shown = displayedFlatPanels(); !shown.empty()) {
        cover(shown.front());
        return true;
    }
    const MessageBoxes appearing = messageBoxesWhere(messageBoxesIn(MBQ_PANEL_MB), &IMessageBox::inIntro);
    // An urgent newcomer doesn't wait for an intro; awaitsIntro in the queue controller makes the
    // same exception.
    if (appearing.empty() || newcomer.isUrgent()) {
        return false;
    }
    appearing.back()->once(MessageBoxEvent::EVENT_MSGBOX_DISPLAYED, this, &MessageBoxManager::coverAfterIntro);
    return true;
}

void MessageBoxManager::cover(const Ref<IMessageBox>& panel) {
    panel->cancelTransition();
    // Subscribed before the call, since MessageBox::stealth announces the event at once.
    panel->once(MessageBoxEvent::EVENT_MSGBOX_STEALTH, this, &MessageBoxManager::onMbStealthed);
    panel->stealth();
}

void MessageBoxManager::coverAfterIntro(const MessageBoxEvent& event) {
    // Things may have changed during the intro: with no newcomer left waiting, the panel would
    // step aside for nobody, and it may itself be hiding or covered by now.
    const bool awaited = !messageBoxesWhere(messageBoxesIn(MBQ_PANEL_MB), &IMessageBox::waiting).empty();
    if (awaited && event.msgbox->displayed() && !event.msgbox->stealthed()) {
        cover(event.msgbox);
    }
}

void MessageBoxManager::onMbStealthed(const MessageBoxEvent& event) {
    if (const auto controller = controllerFromQueueId(event.msgbox->queueId())) {
        controller->onMbStealthed();
    }
}

void MessageBoxManager::onMessageBoxDisplaying(const MessageBoxEvent& event) {
    dispatch(MessageBoxManagerEvent::EVENT_MSGBOX_DISPLAYING, {event.msgbox, event.msgbox->queueId()});
}

void MessageBoxManager::onMessageBoxDisplayed(const MessageBoxEvent& event) {
    dispatch(MessageBoxManagerEvent::EVENT_MSGBOX_DISPLAYED, {event.msgbox, event.msgbox->queueId()});
}

// Hiding

void MessageBoxManager::hideMessageBox(const Ref<IMessageBox>& popup) {
    const int queueId = popup->queueId();
    if (queueId == IMessageBox::NO_QUEUE || !checkInit("hide", popup)) {
        return;
    }
    const auto controller = controllerFromQueueId(queueId);
    if (!controller) {
        throw IllegalOperationError(
            fmt::format("Attempting to remove a message box from a queue that does not exist! id: {}", queueId));
    }
    popup->once(MessageBoxEvent::EVENT_MSGBOX_HIDDEN, this, &MessageBoxManager::onMessageBoxHidden);
    controller->hideMessageBox(popup);

    // A popup that still plays its outro keeps its queue id, so the other queues come back only
    // when it has really left. Remaining throbbers don't hold them back, and an empty queue passes
    // the test too.
    const bool leftPanels = queueId == MBQ_PANEL_MB && popup->queueId() == IMessageBox::NO_QUEUE;
    if (leftPanels &&
        std::ranges::all_of(messageBoxesIn(queueId), [](const auto& each) { return each->isThrobber(); })) {
        popControllerVisibility();
    }
}

void MessageBoxManager::onMessageBoxHidden(const MessageBoxEvent& event) {
    dispatch(MessageBoxManagerEvent::EVENT_MSGBOX_REMOVED, {event.msgbox});
    // Walks a copy, as a listener may create or destroy queues. With queues 0 and 1 empty and a
    // popup in 2, this sends no-more for 0 and 1, then displayed for the last popup in 2, and
    // stops.
    for (const auto& controller : std::vector(_controllers)) {
        if (!controller->empty()) {
            dispatch(MessageBoxManagerEvent::EVENT_MSGBOX_DISPLAYED, {controller->queue().messageboxes().back()});
            return;
        }
        dispatch(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, {.queueId = controller->queue().id()});
    }
}

// Queries

MessageBoxes MessageBoxManager::messageBoxes() const {
    MessageBoxes all;
    for (const auto& controller : _controllers) {
        std::ranges::copy(controller->queue().messageboxes(), std::back_inserter(all));
    }
    return all;
}

MessageBoxes MessageBoxManager::messageBoxesIn(int queueId) const {
    const auto controller = controllerFromQueueId(queueId);
    return controller ? controller->queue().messageboxes() : MessageBoxes{};
}

int MessageBoxManager::messageBoxQueueCount(int queueId) const {
    return static_cast<int>(messageBoxesIn(queueId).size());
}

MessageBoxes MessageBoxManager::displayedMessageBoxes() const {
    return messageBoxesWhere(messageBoxes(), &IMessageBox::displayed);
}

MessageBoxes MessageBoxManager::allDisplayedFlatPanels() const {
    return messageBoxesWhere(displayedMessageBoxes(), &IMessageBox::isFlatPanel);
}

MessageBoxes MessageBoxManager::displayedFlatPanels() const {
    return messageBoxesWhere(allDisplayedFlatPanels(), std::not_fn(&IMessageBox::stealthed));
}

MessageBoxes MessageBoxManager::allFlatPanels() const {
    MessageBoxes panels = messageBoxesWhere(messageBoxes(), &IMessageBox::isFlatPanel);
    if (_sequencer) {
        std::ranges::copy(_sequencer->allFlatPanels(), std::back_inserter(panels));
    }
    return panels;
}

bool MessageBoxManager::hasMessageBoxOfTypeName(std::string_view qualifiedName) const {
    // "views.messagebox::ClassicConfirmMessageBox" is cut after its last colon, at index 17.
    // Without a separator find_last_of gives npos, and adding 1 wraps it to 0, which keeps the
    // whole name.
    const std::string_view name = qualifiedName.substr(qualifiedName.find_last_of(".:") + 1);
    return std::ranges::any_of(messageBoxes(), [name](const auto& popup) { return popup->className() == name; });
}

}
