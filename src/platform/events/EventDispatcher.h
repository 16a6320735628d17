#pragma once

#include "platform/events/Listener.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace quarrow::inline platform {

/// Sends typed events to listeners, synchronously: by priority, then in order of registration, over a snapshot.
/// A listener is (owner, method); adding it twice or removing an absent one does nothing. Owners are held weakly.
class EventDispatcher : public Object {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    /// The listener is a method of the owner or a lambda; see makeListener for what it may take.
    template <class Payload, class OwnerPointer, class Function>
    void on(const EventType<Payload>& type, const OwnerPointer& owner, Function listener, ListenOptions options = {}) {
        addListener(type, makeListener<Payload>(Owner(owner), std::move(listener)), options);
    }

    template <class Payload, class OwnerPointer, class Function>
    void once(const EventType<Payload>& type, const OwnerPointer& owner, Function listener) {
        on(type, owner, std::move(listener), {.once = true});
    }

    /// Removes one method, whichever phase it listens in.
    template <class Method>
    void off(const EventName& type, const Weak<const Object>& owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "A lambda is removed by off(type, owner)");
        removeListener(type, owner.object(), MethodId(method));
    }

    /// Removes the owner's listeners of one event, or of all events, lambdas included.
    void off(const EventName& type, const Weak<const Object>& owner);
    void offAll(const Weak<const Object>& owner);

    /// The untyped forms of on and off, for event names that come from data.
    void addListener(const EventName& type, const Listener& listener, ListenOptions options = {});
    void removeListener(const EventName& type, const Object* owner, const MethodId& method);

    void removeListeners(const EventName& type);
    void removeAllListeners();
    bool hasListener(const EventName& type) const;

    /// Sends an event to this object's listeners. Returns false when one of them prevented the default.
    template <class Payload>
    bool dispatch(const EventType<Payload>& type, const std::type_identity_t<Payload>& payload) {
        Event event(type, payload);
        return send(event, false);
    }
    bool dispatch(const EventType<>& type) { return dispatch(type, {}); }

    /// Sends an event down from the root (capture), to this object, and up again.
    template <class Payload>
    bool bubble(const EventType<Payload>& type, const std::type_identity_t<Payload>& payload) {
        Event event(type, payload);
        return send(event, true);
    }
    bool bubble(const EventType<>& type) { return bubble(type, {}); }

    /// Sends an event that was received elsewhere afresh from this object, without bubbling.
    bool relay(const Event& event);

    /// What dispatch and bubble come down to, for senders that want to inspect the event afterwards.
    bool send(Event& event, bool bubbles);

    /// Removes all listeners.
    void dispose() override;

protected:
    /// The next object on a bubbling event's way up.
    virtual EventDispatcher* eventParent() const { return nullptr; }

    /// Called when an event gets its first listener here, or loses its last one by removal.
    virtual void listenersChanged(const EventName& /*type*/) {}

private:
    struct Registration;
    struct Channel;

    void deliver(Event& event, EventPhase phase);
    void removeWhere(const std::function<bool(const Channel&, const Registration&)>& matches);

    std::vector<Channel> _channels;
};

}
