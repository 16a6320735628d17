#pragma once

#include "platform/events/Event.h"

namespace quarrow::inline platform {

/// Made, wired and executed afresh for each event that it is mapped to. Nothing keeps it afterwards: one that waits
/// for later events listens with `retain`.
class Command : public Object {
public:
    virtual void execute(Event& event) = 0;
};

}
