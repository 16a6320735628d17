#pragma once

#include "platform/events/Listener.h"

namespace quarrow::inline lumo {

/// Stops touch and mouse events at chosen objects.
class IEventShield {
public:
    virtual ~IEventShield() = default;

    /// From now on, the events that reach the target go to the callback and no further.
    virtual void registerTarget(const Ref<EventDispatcher>& target, const Listener& callback = {}) = 0;
    virtual void unregisterTarget(const Ref<EventDispatcher>& target) = 0;
};

}
