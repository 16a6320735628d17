#pragma once

#include "platform/events/EventDispatcher.h"

#include <vector>

namespace quarrow::inline lumo {

class MessageBox;

/// Listens to a popup on behalf of others: it keeps their owners alive, and removes them when the popup has hidden.
class ClassicMessageBoxEventWrapper final : public Object {
public:
    explicit ClassicMessageBoxEventWrapper(const Ref<MessageBox>& popup);

    template <class Payload, class OwnerPointer, class Function>
    void addEventListener(const EventType<Payload>& type, const OwnerPointer& owner, Function listener,
                          int priority = 0) {
        add(type, makeListener<Payload>(Owner(owner), std::move(listener)), priority);
    }

private:
    struct Subscription {
        EventName type;
        Listener listener;
    };

    void construct() override;
    void add(const EventName& type, const Listener& listener, int priority);
    void cleanUp();

    Weak<MessageBox> _mb;
    std::vector<Subscription> _subscriptions;
};

}
