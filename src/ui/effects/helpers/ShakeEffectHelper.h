#pragma once

#include "platform/display/DisplayObject.h"

namespace quarrow::inline ui {

/// Shakes an object about the place where it stood when the helper was made, puts it back and calls back. While it
/// shakes, the object keeps it alive.
class ShakeEffectHelper : public Object {
public:
    /// Starts the shake, or starts it again.
    void trigger();
    /// Puts the object back and calls back, whether or not it is shaking.
    void stop();

    /// Ends the shake where it is, without calling back.
    void dispose() override;

protected:
    ShakeEffectHelper(const EventType<double>& frameEvent, const Ref<DisplayObject>& target, Point delta,
                      int repeatCount, int shakeInterval, const Callback<>& endCallback, bool autoStart);

private:
    void construct() override;
    void step();
    void halt();

    const EventType<double>& _frameEvent;
    Weak<DisplayObject> _target;
    Point _delta;
    Point _rest;
    int _repeatCount;
    int _shakeInterval;
    Callback<> _endCallback;
    bool _autoStart;
    /// The frames shaken so far; none while it rests.
    std::optional<int> _counter;
};

/// For an object of the GPU scene. The interval is in frames.
class GpuShakeEffectHelper final : public ShakeEffectHelper {
public:
    GpuShakeEffectHelper(const Ref<DisplayObject>& target, Point delta, int repeatCount = 1, int shakeInterval = 2,
                         const Callback<>& endCallback = {}, bool autoStart = true)
        : ShakeEffectHelper(DisplayEvent::GPU_FRAME, target, delta, repeatCount, shakeInterval, endCallback,
                            autoStart) {}
};

/// For an object of the classic layer. The interval is in frames.
class DisplayObjectShakeEffectHelper final : public ShakeEffectHelper {
public:
    DisplayObjectShakeEffectHelper(const Ref<DisplayObject>& target, Point delta, int repeatCount = 1,
                                   int shakeInterval = 2, const Callback<>& endCallback = {}, bool autoStart = true)
        : ShakeEffectHelper(DisplayEvent::ENTER_FRAME, target, delta, repeatCount, shakeInterval, endCallback,
                            autoStart) {}
};

}
