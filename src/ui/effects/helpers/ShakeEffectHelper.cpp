/*
 * Drives a shake from a frame event of the target itself. trigger() zeroes the counter and
 * subscribes, step() holds the target on one side of its rest position or the other, and halt()
 * empties the counter and unsubscribes for both stop() and dispose(). The counter is thus also the
 * sign that a shake is running.
 */
#include "ui/effects/helpers/ShakeEffectHelper.h"

namespace quarrow::inline ui {

ShakeEffectHelper::ShakeEffectHelper(const EventType<double>& frameEvent, const Ref<DisplayObject>& target, Point delta,
                                     int repeatCount, int shakeInterval, const Callback<>& endCallback, bool autoStart)
    : _frameEvent(frameEvent),
      _target(target),
      _delta(delta),
      _rest(target ? target->position() : Point()),
      _repeatCount(repeatCount),
      _shakeInterval(shakeInterval),
      _endCallback(endCallback),
      _autoStart(autoStart) {}

void ShakeEffectHelper::construct() {
    if (_autoStart) {
        trigger();
    }
}

void ShakeEffectHelper::trigger() {
    if (_target) {
        _counter = 0;
        _target->on(_frameEvent, this, &ShakeEffectHelper::step, {.retain = true});
    }
}

void ShakeEffectHelper::step() {
    if (!_counter) {
        return;
    }
    const int frame = (*_counter)++;
    // With 1 repeat and an interval of 2, frames 0 and 1 stand at plus delta, frame 2 at minus
    // delta, and frame 3 stops. The interval divides below, so it must be at least 1.
    if (frame > _repeatCount * _shakeInterval) {
        stop();
        return;
    }
    const bool forth = frame / _shakeInterval % 2 == 0;
    _target->setPosition(forth ? _rest + _delta : _rest - _delta);
}

void ShakeEffectHelper::stop() {
    halt();
    if (_target) {
        _target->setPosition(_rest);
    }
    // Called last, when the counter is empty and the target is back, so the callback may trigger a
    // new shake.
    _endCallback();
}

void ShakeEffectHelper::halt() {
    _counter.reset();
    if (_target) {
        _target->off(_frameEvent, this, &ShakeEffectHelper::step);
    }
}

void ShakeEffectHelper::dispose() {
    halt();
    _target.reset();
    _endCallback = {};
    Object::dispose();
}

}
