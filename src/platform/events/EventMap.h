#pragma once

#include "platform/events/EventDispatcher.h"

#include <vector>

namespace quarrow::inline platform {

/// Remembers listeners on several dispatchers, so that they can all be removed at once.
class EventMap {
public:
    template <class Payload, class OwnerPointer, class Method>
    void on(const Ref<EventDispatcher>& source, const EventType<Payload>& type, const OwnerPointer& owner,
            Method method, ListenOptions options = {}) {
        add(source, type, makeListener<Payload>(Owner(owner), std::move(method)), options);
    }

    void add(const Ref<EventDispatcher>& source, const EventName& type, const Listener& listener,
             ListenOptions options = {});

    /// Removes every listener added through this map. A lambda takes its owner's other listeners of the same event on
    /// the same source with it.
    void clear();

private:
    struct Entry {
        Weak<EventDispatcher> source;
        std::string type;
        Weak<Object> owner;
        MethodId method;
    };

    std::vector<Entry> _entries;
};

}
