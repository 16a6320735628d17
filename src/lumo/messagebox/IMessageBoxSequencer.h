#pragma once

#include "lumo/messagebox/IMessageBox.h"

namespace quarrow::inline lumo {

/// Holds the popups that are not urgent, and shows them one at a time.
class IMessageBoxSequencer {
public:
    virtual ~IMessageBoxSequencer() = default;

    virtual void addMessageBox(const Ref<IMessageBox>& popup) = 0;
    virtual void trigger() = 0;

    /// A locked sequencer starts nothing, but a series that is under way goes on.
    virtual bool locked() const = 0;
    virtual void setLocked(bool locked) = 0;

    /// The popups still to be shown, next first.
    virtual const MessageBoxes& heldMessageBoxes() const = 0;

    /// Whether a popup may still come: always, while locked.
    bool hasMessageBox() const { return locked() || !heldMessageBoxes().empty(); }
    MessageBoxes allFlatPanels() const { return messageBoxesWhere(heldMessageBoxes(), &IMessageBox::isFlatPanel); }

    template <class T>
    std::vector<Ref<T>> getMessageBoxesOfType() const {
        return messageBoxesOfType<T>(heldMessageBoxes());
    }
    template <class T>
    bool hasMessageBoxOfType() const {
        return !getMessageBoxesOfType<T>().empty();
    }
};

}
