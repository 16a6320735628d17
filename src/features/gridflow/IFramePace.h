#pragma once

namespace quarrow::inline features {

/// How well the device keeps up. The game controller answers; the popups around a grid shorten their animations by it.
class IFramePace {
public:
    virtual ~IFramePace() = default;

    virtual bool inSlowMode() const = 0;
};

}
