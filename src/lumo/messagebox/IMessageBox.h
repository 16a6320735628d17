#pragma once

#include "platform/display/Sprite.h"

#include <vector>

namespace quarrow::inline lumo {

class IMessageBox;

/// A step in the life of a popup. They come in this order; a popup is disposed of right after the last.
struct MessageBoxEvent {
    static constexpr EventType<MessageBoxEvent> EVENT_MSGBOX_DISPLAYING{"mb_displaying"};
    static constexpr EventType<MessageBoxEvent> EVENT_MSGBOX_DISPLAYED{"mb_displayed"};
    /// The popup has finished moving out of sight for one that covers it.
    static constexpr EventType<MessageBoxEvent> EVENT_MSGBOX_STEALTH{"mb_stealth"};
    static constexpr EventType<MessageBoxEvent> EVENT_MSGBOX_HIDING{"mb_hiding"};
    static constexpr EventType<MessageBoxEvent> EVENT_MSGBOX_HIDDEN{"mb_hidden"};

    Ref<IMessageBox> msgbox;
};

/// A popup, as the manager, its queues and the sequencer see it. It never adds itself to the display.
class IMessageBox : public Sprite {
public:
    static constexpr int NO_QUEUE = -1;

    /// Leaves the popup to the sequencer, which shows it when no other is up.
    virtual void sequence() = 0;
    /// False when it is already displayed or displaying. A flat panel ignores the queue asked for.
    virtual bool display(int queueId = 0) = 0;
    /// False when it is already hidden or hiding. A popup that is still displaying finishes that first.
    virtual bool hide() = 0;

    /// Moves out of sight, while staying displayed in its queue; ends with EVENT_MSGBOX_STEALTH.
    virtual void stealth() = 0;
    virtual void unstealth() = 0;
    /// Skips the next fade of the backdrop.
    virtual void cancelTransition() = 0;

    /// From display() to the end of the intro, including any wait in the queue.
    virtual bool displaying() const = 0;
    virtual bool displayed() const = 0;
    virtual bool stealthed() const = 0;
    virtual bool hiding() const = 0;
    virtual bool hidden() const = 0;

    /// A modal popup blocks its queue while it is displayed and not stealthed.
    virtual bool modal() const = 0;
    virtual bool cached() const = 0;
    /// Of two waiting popups, the one with the lower value shows first.
    virtual int priority() const = 0;
    virtual int queueId() const = 0;
    /// For the queue only.
    virtual void setQueueId(int id) = 0;

    /// Flat panels share one queue, in which each covers the one before, and hide all the other queues.
    virtual bool isFlatPanel() const = 0;
    /// The popup fills the screen by itself and needs no blurred capture behind it.
    virtual bool managesOwnBg() const = 0;
    /// A mere spinner, which does not keep the other queues hidden.
    virtual bool isThrobber() const { return false; }
    /// Shows without waiting for another panel's intro, which may never end.
    virtual bool isUrgent() const { return false; }

    /// The gem balance, for popups that show it.
    virtual void setViewPP(int gems) = 0;

    bool inIntro() const { return displaying() && parent(); }
    bool waiting() const { return displaying() && !parent(); }
};

using MessageBoxes = std::vector<Ref<IMessageBox>>;

/// The popups that are a T, in their order.
template <class T>
std::vector<Ref<T>> messageBoxesOfType(const MessageBoxes& popups) {
    std::vector<Ref<T>> found;
    for (const Ref<IMessageBox>& popup : popups) {
        if (const Ref<T> typed = popup.as<T>()) {
            found.push_back(typed);
        }
    }
    return found;
}

/// The popups for which a method or function answers true, in their order.
template <class Predicate>
MessageBoxes messageBoxesWhere(MessageBoxes popups, Predicate predicate) {
    std::erase_if(popups, [&](const Ref<IMessageBox>& popup) { return !std::invoke(predicate, *popup); });
    return popups;
}

}
