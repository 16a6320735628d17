/*
 * Combines the developer switch with the device's reachability and turns changes into notices for
 * the observers. The last answer of isConnected() is shared state: it decides whether a time-out
 * is worth a NET_OFF and whether a response must first trigger a RELEASE.
 */
#include "lumo/loader/NetworkInfoProxy.h"

#include "platform/core/Runtime.h"
#include "platform/device/Reachability.h"

namespace quarrow::inline lumo {

NetworkInfoProxy& NetworkInfoProxy::networkInfo() {
    return Runtime::get<NetworkInfoProxy>();
}

void NetworkInfoProxy::construct() {
    Reachability::instance().on(Reachability::CHANGE, this, &NetworkInfoProxy::onChange);
    Reachability::instance().on(Reachability::STATUS, this, &NetworkInfoProxy::onChange);
}

void NetworkInfoProxy::setAvailable(bool available) {
    _available = available;
    onChange();
}

bool NetworkInfoProxy::isConnected() {
    _lastKnownConnected = _available && Reachability::instance().isConnected();
    return _lastKnownConnected;
}

void NetworkInfoProxy::notifyError() {
    if (_lastKnownConnected) {
        notify(Notice::NET_OFF);
    }
}

void NetworkInfoProxy::notifyResponse() {
    // A response after a known disconnection tests again, so observers get RELEASE before NET_ON.
    if (!_lastKnownConnected) {
        onChange();
    }
    notify(isConnected() ? Notice::NET_ON : Notice::NET_OFF);
}

void NetworkInfoProxy::onChange() {
    if (isConnected()) {
        notify(Notice::RELEASE);
    }
}

}
