#pragma once

#include "lumo/messagebox/MessageBoxQueue.h"

namespace quarrow::inline lumo {

class MessageBoxManager;

/// Decides which popup of one queue shows, and at what depth among the popups of the manager's other queues.
class MessageBoxQueueController final : public Object {
public:
    MessageBoxQueueController(const Ref<MessageBoxQueue>& queue, const Ref<MessageBoxManager>& manager);

    MessageBoxQueue& queue() const { return *_queue; }
    bool empty() const { return _queue->empty(); }

    /// False when the popup is in the queue already.
    bool displayMessageBox(const Ref<IMessageBox>& popup, int queueId);
    /// Starts hiding a displayed popup; takes any other out of the queue.
    bool hideMessageBox(const Ref<IMessageBox>& popup);
    void onMbStealthed();

    bool getQueueVisibility() const { return _queue->visible(); }
    /// Also raises the first popup and announces it as displayed, even when hiding it.
    void setQueueVisibility(bool visible);

    void dispose() override;

private:
    void requireOwnQueue(std::string_view operation, int queueId) const;
    void showNext();
    bool awaitsIntro(const IMessageBox& candidate) const;
    void insert(const Ref<IMessageBox>& popup);
    bool isOfHigherQueue(const Ref<DisplayObject>& object) const;

    Ref<MessageBoxQueue> _queue;
    Weak<MessageBoxManager> _manager;
};

}
