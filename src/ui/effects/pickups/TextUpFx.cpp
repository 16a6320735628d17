/*
 * A text rises past its resting height, settles back, stays a while and then leaves, either by
 * fading out or by flying to a target. The whole sequence is queued in construct().
 */
#include "ui/effects/pickups/TextUpFx.h"

#include "platform/tween/Tweens.h"

namespace quarrow::inline ui {
namespace {

constexpr double RISE_TIME = 0.16;
constexpr double LEAVE_TIME = 0.25;
constexpr double ARRIVAL_ALPHA = 0.8;

}

TextUpFx::TextUpFx(const Ref<DisplayObject>& obj, const Callback<>& disposeFunc, TextUpOptions options)
    : _text(obj), _onGone(disposeFunc), _options(std::move(options)) {}

void TextUpFx::construct() {
    Timeline::construct();
    const auto move = [this](double seconds) { return tween(_text).over(seconds).ease(Ease::CubicInOut); };
    // The height is fixed here from the current y: from 100, with a yDelta of 30 and a bounceDelta
    // of 8, the text goes to 62 and then 70.
    const double top = _text->y() - _options.yDelta;
    _text->setAlpha(0);
    append(move(RISE_TIME).to(prop::y, top - _options.bounceDelta).to(prop::alpha, 1));
    append(move(RISE_TIME).to(prop::y, top));

    auto leave = move(LEAVE_TIME).onStart(_options.disappearCallback).onComplete(_onGone);
    if (_options.target) {
        // On this path the text is still visible at 0.8 when the final callback runs.
        leave.moveTo(*_options.target).to(prop::alpha, ARRIVAL_ALPHA);
    } else {
        leave.to(prop::alpha, 0);
    }
    append(leave, _options.stayDelay);
    if (!_options.autoPlay) {
        pause();
    }
}

}
