#pragma once

#include "lumo/messagebox/IMessageBox.h"

namespace quarrow::inline lumo {

/// The popups of one queue: the displayed ones in the order in which they were shown, then the others, of which the
/// last is the next to show.
class MessageBoxQueue final : public Object {
public:
    MessageBoxQueue(const Ref<Sprite>& root, int id, int priority) : _root(root), _id(id), _priority(priority) {}

    /// Both throw for an absent popup, and do nothing once the queue is disposed of.
    bool addMsgBox(const Ref<IMessageBox>& popup);
    bool removeMsgBox(const Ref<IMessageBox>& popup);
    bool contains(const Ref<IMessageBox>& popup) const;
    /// Restores the order after popups have changed state. Every addition does it.
    void sort();

    const Ref<Sprite>& root() const { return _root; }
    int id() const { return _id; }
    int priority() const { return _priority; }
    const MessageBoxes& messageboxes() const { return _messageboxes; }
    bool empty() const { return _messageboxes.empty(); }

    bool visible() const { return _visible; }
    /// Shows or hides the first popup only.
    void setVisible(bool visible);

    void dispose() override;

private:
    MessageBoxes _messageboxes;
    Ref<Sprite> _root;
    int _id;
    int _priority;
    bool _visible = true;
};

}
