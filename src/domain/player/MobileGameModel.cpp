/*
 * Turns network changes into game events, and asks for a sync when the connection comes back. The
 * state seen last is kept, so that a repeated report of a live connection asks for nothing.
 */
#include "domain/player/MobileGameModel.h"

#include "domain/persistence/CacheSerizalizer.h"
#include "lumo/context/events/AppEvents.h"
#include "platform/device/Reachability.h"

namespace quarrow::inline domain {

void MobileGameModel::construct() {
    // Read before the first report, so that a device that starts online does not count it as a
    // return.
    _wasConnected = isConnected();
    Reachability::instance().on(Reachability::CHANGE, this, &MobileGameModel::onNetworkChange);
}

bool MobileGameModel::isConnected() const {
    return Reachability::instance().isConnected();
}

void MobileGameModel::onNetworkChange() {
    const bool connected = isConnected();
    _dispatcher->dispatch(GameEvent::NETWORK_EVENT, connected ? CONNECTED : NOT_CONNECTED);
    if (connected && !_wasConnected && !isGridScreenShown()) {
        globalSerializer()->addSyncRequest();
    }
    _wasConnected = connected;
}

}
