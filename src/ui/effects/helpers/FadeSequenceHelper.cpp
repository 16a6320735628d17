#include "ui/effects/helpers/FadeSequenceHelper.h"

#include "platform/tween/AnimationClock.h"

namespace quarrow::inline ui {

FadeSequenceHelper::FadeSequenceHelper(const Ref<AnimationClock>& clock, const std::vector<Ref<DisplayObject>>& objs,
                                       double alphaTweenDuration, std::optional<double> delay)
    : _clock(clock),
      _objects(objs.begin(), objs.end()),
      _fadeSeconds(alphaTweenDuration),
      _delayMs(toInt32(delay.value_or(alphaTweenDuration) * 1000)) {}

void FadeSequenceHelper::add(const Ref<DisplayObject>& obj) {
    if (obj && !disposed()) {
        obj->setAlpha(0);
        _objects.push_back(obj);
    }
}

void FadeSequenceHelper::launch() {
    if (_objects.empty()) {
        dispatch(COMPLETE);
        return;
    }
    _clock->tween(_objects.front()).to(prop::alpha, 1).over(_fadeSeconds).ease(Ease::CubicInOut);
    _objects.pop_front();
    _clock->delayedCall(_delayMs / 1000.0, {this, &FadeSequenceHelper::launch});
}

void FadeSequenceHelper::dispose() {
    _objects.clear();
    _clock.reset();
    // The listeners stay, for the step that may be scheduled: it still runs once and tells them of the end. So the
    // dispatcher's own dispose, which drops them, is passed over on purpose.
    Object::dispose(); // NOLINT(bugprone-parent-virtual-call)
}

}
