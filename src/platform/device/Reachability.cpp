/*
 * Holds one connected flag and sends CHANGE only when setConnected() gives it a different value.
 */
#include "platform/device/Reachability.h"

#include "platform/core/Runtime.h"

namespace quarrow::inline platform {

Reachability& Reachability::instance() {
    return Runtime::get<Reachability>();
}

void Reachability::setConnected(bool connected) {
    if (std::exchange(_connected, connected) != connected) {
        dispatch(CHANGE);
    }
}

}
