#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/tween/Timeline.h"

namespace quarrow::inline ui {

/// Pops an object in: it fades in from one scale to another, and settles at 1. It plays at once and needs no owner.
class ZoomInOut : public Timeline {
public:
    explicit ZoomInOut(const Ref<DisplayObject>& obj, double sScale = 0.75, double eScale = 1.05,
                       const Callback<>& onComplete = {}, double alpha = 1);

protected:
    void construct() override;

    Weak<DisplayObject> _subject;
    Callback<> _onDone;

private:
    double _startScale;
    double _endScale;
    double _alpha;
};

/// The larger pop of a trap.
class TrapFx : public ZoomInOut {
public:
    explicit TrapFx(const Ref<DisplayObject>& obj, const Callback<>& onComplete = {})
        : ZoomInOut(obj, 0.65, 1.22, onComplete) {}
};

/// A cross shrinks onto its cell.
class MarkFx final : public ZoomInOut {
public:
    explicit MarkFx(const Ref<DisplayObject>& obj, const Callback<>& onComplete = {}, double alpha = 1)
        : ZoomInOut(obj, 1.1, 0.95, onComplete, alpha) {}
};

/// A trap that shrinks away again. It calls back after the pop, and again after shrinking.
class TutoTrapFx final : public TrapFx {
public:
    using TrapFx::TrapFx;

private:
    void construct() override;
};

}
