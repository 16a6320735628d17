#pragma once

#include "lumo/loader/Registry.h"

namespace quarrow::inline lumo {

/// Knows whether the device is connected, and tells its observers of changes and of requests that timed out.
class NetworkInfoProxy final : public Registry {
public:
    static NetworkInfoProxy& networkInfo();

    /// A developer switch: while it is off the device counts as disconnected.
    bool available() const { return _available; }
    void setAvailable(bool available);

    /// Tests the connection, and remembers the answer as the last known state.
    bool isConnected();
    bool pooling() const override { return !_available; }

    /// A request has timed out.
    void notifyError();
    /// A server has answered.
    void notifyResponse();

private:
    friend Maker;
    NetworkInfoProxy() = default;

    void construct() override;
    void onChange();

    bool _available = true;
    bool _lastKnownConnected = false;
};

}
