#pragma once

#include "platform/core/Callback.h"

namespace quarrow::inline platform {

/// A plain timer, made by MainLoop::after or MainLoop::every. It runs in the background too, and until it has ended
/// it keeps itself and its callback's owner alive: hold it only to cancel it.
class Timer final : public Object {
public:
    Timer(double dueMs, double intervalMs, const Callback<>& callback)
        : _dueMs(dueMs), _intervalMs(intervalMs), _callback(callback.retained()) {}

    bool running() const { return static_cast<bool>(_callback); }
    void cancel() { _callback = {}; }

    void dispose() override {
        cancel();
        Object::dispose();
    }

private:
    friend class MainLoop;

    double _dueMs;
    /// 0 for a timer that fires once.
    double _intervalMs;
    Callback<> _callback;
};

}
