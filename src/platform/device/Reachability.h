#pragma once

#include "platform/events/EventDispatcher.h"

namespace quarrow::inline platform {

/// Whether the device has a network. The desktop's services need none, so it says yes until it is told otherwise.
class Reachability final : public EventDispatcher {
public:
    static constexpr EventType<> CHANGE{"networkChange"};
    /// A device's report that is not a change. The desktop has none to make.
    static constexpr EventType<> STATUS{"networkStatus"};

    static Reachability& instance();

    bool isConnected() const { return _connected; }
    void setConnected(bool connected);

private:
    friend Maker;

    Reachability() = default;

    bool _connected = true;
};

}
