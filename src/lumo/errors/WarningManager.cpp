/*
 * Turns dispatched warnings into main loop reports: the manager subscribes to its own event on
 * construction and forwards what no listener has stopped.
 */
#include "lumo/errors/WarningManager.h"

#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"

#include <fmt/format.h>

namespace quarrow::inline lumo {
namespace {

constexpr int DELIVERY_PRIORITY = -128;

}

std::string WarningEvent::toString() const {
    return fmt::format("[ {}: {} ]\n{}", warning.name(), warning.message(), warning.stackTrace());
}

WarningManager& WarningManager::instance() {
    return Runtime::get<WarningManager>();
}

void WarningManager::construct() {
    EventDispatcher::construct();
    on(warningEventType, this, &WarningManager::deliverWarning, {.priority = DELIVERY_PRIORITY});
}

void WarningManager::deliverWarning(const WarningEvent& data, Event& event) {
    if (!event.stopped()) {
        // The exception pointer holds its own copy of the warning, so the report does not depend
        // on the event data.
        MainLoop::instance().report(std::make_exception_ptr(data.warning));
    }
}

}
