#pragma once

#include "lumo/errors/Warning.h"
#include "platform/events/EventDispatcher.h"

namespace quarrow::inline lumo {

struct WarningEvent {
    Warning warning;

    std::string toString() const;
};

/// The channel on which every warning is announced. A listener that stops the event keeps the warning from the
/// uncaught-error handlers, which otherwise get it last.
class WarningManager final : public EventDispatcher {
public:
    static constexpr EventType<WarningEvent> warningEventType{"warningEvent"};

    static WarningManager& instance();

private:
    friend Maker;
    WarningManager() = default;

    void construct() override;
    void deliverWarning(const WarningEvent& data, Event& event);
};

}
