#pragma once

#include "lumo/messagebox/IEventShield.h"
#include "platform/events/EventDispatcher.h"

#include <vector>

namespace quarrow::inline ui {

/// The input shield. A registered object of either layer swallows the touch and mouse events that reach it, before its
/// own listeners see them; those of its children still come first.
class TamselEventShield final : public Object, public IEventShield {
public:
    static TamselEventShield& instance();

    /// An object that is already registered keeps its first callback.
    void registerTarget(const Ref<EventDispatcher>& target, const Listener& callback = {}) override;
    void unregisterTarget(const Ref<EventDispatcher>& target) override;
    void clear();
    int count() const;

private:
    friend Maker;

    struct EventShieldParams {
        Weak<EventDispatcher> target;
        Listener callback;
    };

    TamselEventShield() = default;

    std::vector<EventShieldParams>::iterator find(const Ref<EventDispatcher>& target);
    void swallow(Event& event);

    std::vector<EventShieldParams> _objects;
    /// The end of a touch was swallowed, so the GPU scene may still take that finger to be down.
    bool _pendingProcessorCleanup = false;
};

}
