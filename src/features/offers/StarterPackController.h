#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline lumo {
struct MessageBoxManagerEvent;
}

namespace quarrow::inline features {

/// Closes a starter pack popup that stays open after its purchase has succeeded, and brings it back after a failure.
/// Lives for the whole run.
class StarterPackController : public Object {
public:
    void wire(Wiring& wiring) override;

private:
    void watchPopups();
    void onPopupRemoved(const MessageBoxManagerEvent& event);

    Injected<EventDispatcher> _dispatcher;
};

}
