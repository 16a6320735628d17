#pragma once

#include "lumo/messagebox/IMessageBoxFactory.h"
#include "lumo/messagebox/IMessageBoxSequencer.h"
#include "lumo/messagebox/MBQDefinitions.h"
#include "platform/core/Runtime.h"

#include <functional>

namespace quarrow::inline lumo {

class MessageBoxQueueController;

/// The traffic of the popup manager. A flat panel that stacks on another is announced only when it leaves.
struct MessageBoxManagerEvent {
    static constexpr EventType<MessageBoxManagerEvent> EVENT_MSGBOX_ADDED{"mbman_msgbox_added"};
    static constexpr EventType<MessageBoxManagerEvent> EVENT_MSGBOX_DISPLAYING{"mbman_msgbox_displaying"};
    /// Also for the popup that remains after another has hidden, and when a queue is hidden or shown.
    static constexpr EventType<MessageBoxManagerEvent> EVENT_MSGBOX_DISPLAYED{"mbman_msgbox_displayed"};
    static constexpr EventType<MessageBoxManagerEvent> EVENT_MSGBOX_REMOVED{"mbman_msgbox_removed"};
    /// After a popup has hidden, for each empty queue before the first that is not: test messageBoxCount() to know that
    /// no popup at all is left.
    static constexpr EventType<MessageBoxManagerEvent> EVENT_MSGBOX_NO_MORE{"mbman_msgbox_no_more"};

    Ref<IMessageBox> msgbox = nullptr;
    int queueId = 0;
};

/// Owns the popup queues, which share one root, and stacks the flat panels. Its queries walk the queues in the order of
/// their creation and include waiting popups, but not those that the sequencer holds.
class MessageBoxManager : public EventDispatcher {
public:
    static constexpr EventType<> EVENT_DISPOSED{"mbman_disposed"};

    /// Of the class whose instance() was called first.
    static MessageBoxManager& instance() { return Runtime::get<MessageBoxManager>(); }
    static bool initialized();

    /// For tests: make the instance of a given class, and drop it.
    template <class Manager>
    static Manager& unitBuild() {
        requireUnbuilt();
        return Runtime::emplace<MessageBoxManager, Manager>();
    }
    static void unitDestroy();

    /// Creates the default queue.
    void initialize(const Ref<Sprite>& root);
    const Ref<Sprite>& defaultRoot() const { return _defaultRoot; }
    /// Makes every later display and hide do nothing.
    void disableWarnings() { _disableWarnings = true; }
    /// Disposes of all queues and their popups; the manager may be initialised again.
    void destroy();
    void dispose() override;

    /// A slot keeps the first object that it is given; these say whether it was empty.
    bool setSequencer(const Ref<IMessageBoxSequencer>& sequencer);
    bool setFactory(const Ref<IMessageBoxFactory>& factory);
    const Ref<IMessageBoxSequencer>& sequencer() const { return _sequencer; }
    const Ref<IMessageBoxFactory>& factory() const { return _factory; }

    /// Makes a popup that was called for before there was a sequencer. The first screen shows it.
    std::function<Ref<IMessageBox>()> startupPendingMbClass;
    void processStartupMb();

    // Queues

    /// False when the id is taken.
    bool createMessageBoxQueue(int id, int priority);
    Ref<MessageBoxQueueController> controllerFromQueueId(int id) const;
    void setQueueVisibility(int queueId, bool visible);
    bool getQueueVisibility(int queueId) const;
    void pushControllerVisibility();
    void popControllerVisibility();

    // Popups call these two themselves; hideMessageBox also starts hiding a displayed popup.

    void displayMessageBox(const Ref<IMessageBox>& popup, int queueId = MBQDefinitions::MBQ_DEFAULT);
    void hideMessageBox(const Ref<IMessageBox>& popup);

    // Queries

    MessageBoxes messageBoxes() const;
    int messageBoxCount() const { return static_cast<int>(messageBoxes().size()); }
    int messageBoxQueueCount(int queueId = MBQDefinitions::MBQ_DEFAULT) const;
    MessageBoxes displayedMessageBoxes() const;
    MessageBoxes allDisplayedFlatPanels() const;
    /// Without the stealthed ones.
    MessageBoxes displayedFlatPanels() const;
    /// Followed by the sequencer's.
    MessageBoxes allFlatPanels() const;

    template <class T>
    std::vector<Ref<T>> getMessageBoxesOfType() const {
        return messageBoxesOfType<T>(messageBoxes());
    }
    template <class T>
    Ref<T> getMessageBoxOfType() const {
        const auto found = getMessageBoxesOfType<T>();
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    bool hasMessageBoxOfType() const {
        return !getMessageBoxesOfType<T>().empty();
    }
    /// By a popup's own class, such as "views.messagebox::ClassicConfirmMessageBox"; the package may be left out.
    bool hasMessageBoxOfTypeName(std::string_view qualifiedName) const;

protected:
    friend Maker;
    MessageBoxManager();

    virtual void onMessageBoxHidden(const MessageBoxEvent& event);

private:
    static void requireUnbuilt();

    bool checkInit(std::string_view operation, const Ref<IMessageBox>& popup) const;
    void hideOtherQueues();
    /// Has the panel on show step aside, now or after its intro; false when there is none.
    bool makeRoomForPanel(const IMessageBox& newcomer);
    void cover(const Ref<IMessageBox>& panel);
    void coverAfterIntro(const MessageBoxEvent& event);
    void onMbStealthed(const MessageBoxEvent& event);
    void onMessageBoxDisplaying(const MessageBoxEvent& event);
    void onMessageBoxDisplayed(const MessageBoxEvent& event);
    MessageBoxes messageBoxesIn(int queueId) const;

    std::vector<Ref<MessageBoxQueueController>> _controllers;
    Ref<Sprite> _defaultRoot;
    Ref<IMessageBoxSequencer> _sequencer;
    Ref<IMessageBoxFactory> _factory;
    /// A stack, with one value for each queue in each entry.
    std::vector<std::vector<bool>> _ctrlVisibility;
    bool _disableWarnings = false;
};

}
