/*
 * Four tweens in a row take the subject's scale from 0.5 through 0.6, 1.22 and 0.9 to 1, in half a
 * second.
 */
#include "ui/effects/pickups/DooberAppearFx.h"

#include "platform/tween/Tweens.h"

namespace quarrow::inline ui {

DooberAppearFx::DooberAppearFx(const Ref<DisplayObject>& obj, const Callback<>& halfAnimCallback,
                               const Callback<>& fullAnimCallback, bool autoPlay)
    : _subject(obj), _onHalf(halfAnimCallback), _onFull(fullAnimCallback), _autoPlay(autoPlay) {}

void DooberAppearFx::construct() {
    Timeline::construct();
    const auto scaleTo = [this](double scale, double seconds) {
        return tween(_subject).to(prop::scale, scale).over(seconds).ease(Ease::CubicInOut);
    };
    // These values are set at once, so with autoPlay off the subject stays transparent and small
    // until the timeline is resumed.
    _subject->setAlpha(0);
    _subject->setScale(0.5);
    append(scaleTo(0.6, 0.1).to(prop::alpha, 1));
    append(scaleTo(1.22, 0.2).onStart(_onHalf));
    append(scaleTo(0.9, 0.1));
    append(scaleTo(1, 0.1).onComplete(_onFull));
    if (!_autoPlay) {
        pause();
    }
}

}
