/*
 * Runs the frozen-time effect over the timer text, the chrono and the stars. Starting it plays a
 * timeline that whitens the timer, spreads the frost and settles on ice; the updates then keep the
 * countdown, and at zero they stop the effect, which thaws the frost and plays the closing
 * timeline. One flag covers the countdown, while the other lasts until that closing timeline ends.
 */
#include "features/board/hud/GpuFreezeHelper.h"

#include "features/board/hud/GpuStarClock.h"
#include "platform/core/Numbers.h"
#include "platform/display/Filters.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quarrow::inline features {

namespace {

constexpr Rgb ICE = 0xABFAF7;
constexpr Size SECONDS_BOX{100, 22};
/// The frames between the frost of one object and that of the next.
constexpr int FROST_STEP = 6;
constexpr double FROZEN_SCALE = 1.2;
/// Above the first tint the timer is whitened; at the second it rests, in the colour of ice.
constexpr double WHITE_TINT = 0.6;
constexpr double ICE_TINT = 0.58;
constexpr double STARS_THAW_SECONDS = 0.6;

}

void GpuFreezeHelper::construct() {
    _num = make<TimeRemain>(20, SECONDS_BOX);
    _num->setColor(ICE);
    _num->setPosition(_clock->position() + Point{1, 1} * (_clock->width() / 2));

    // The two delays of each object add up to the same total. With three stars that is 18 frames:
    // the chrono gets 0 and 18, the stars 6 and 12, 12 and 6, 18 and 0.
    const int lastDelay = FROST_STEP * static_cast<int>(_stars.size());
    _anim.push_back(make<AnimFreeze>(_clock, 0, lastDelay));
    for (const Ref<GpuStarClock>& star : _stars) {
        const int delay = FROST_STEP * static_cast<int>(_anim.size());
        _anim.push_back(make<AnimFreeze>(star, delay, lastDelay - delay));
    }
}

void GpuFreezeHelper::buildTimelines() {
    const auto tinted = [this](double from, double to, double seconds) {
        return tween(this).fromTo(property<&GpuFreezeHelper::tint, &GpuFreezeHelper::setTint>, from, to).over(seconds);
    };
    const auto sized = [this](double from, double to, double seconds) {
        return tween(_tf).fromTo(prop::scale, from, to).over(seconds);
    };

    _endTweenLine = make<Timeline>();
    // The timer keeps its icy look until the stars have had time to thaw.
    _endTweenLine->wait(_stars.empty() ? 0 : STARS_THAW_SECONDS)
        .append(tinted(ICE_TINT, 1, 0.1))
        .appendTogether({sized(FROZEN_SCALE, 1, 0.25), tinted(1, 0, 0.25)})
        .call({this, [this] { _isPlaying = false; }});
    _tweenLine = make<Timeline>();
    _tweenLine->appendTogether({sized(1, FROZEN_SCALE, 0.1), tinted(0, 1, 0.1)})
        .call({this, [this] { playFrost(false); }})
        .append(tinted(1, ICE_TINT, 0.15));
}

void GpuFreezeHelper::play(bool full) {
    _isFull = full;
    _num->setText(" ");
    _clock->setScale(1);
    if (!_tweenLine) {
        buildTimelines();
    }
    _endTweenLine->rewind();
    _tweenLine->restart();
    _showing = _isPlaying = true;
}

void GpuFreezeHelper::playFrost(bool thawing) {
    for (const Ref<AnimFreeze>& frost : _anim) {
        if (!thawing) {
            frost->shift(_isFull ? 2 : 1);
        }
        frost->reverted = thawing;
        frost->play();
    }
}

void GpuFreezeHelper::update(double value) {
    // Rounding up keeps 1 on display while 0.2 seconds are left. The first call has no earlier
    // count and compares with itself, so it does not replay the frost; a later rise, as from 3 to
    // 8, does.
    const int count = ceilToInt(value);
    const int previous = std::exchange(_prevValue, count).value_or(count);
    if (!_showing) {
        return;
    }
    _clock->parent()->addChild(_num)->setText(std::to_string(std::max(0, count)));
    if (count < 1) {
        stop();
    } else if (count > previous) {
        playFrost(false);
    }
}

void GpuFreezeHelper::stop() {
    const bool wasShowing = std::exchange(_showing, false);
    if (!_tweenLine) {
        return;
    }
    playFrost(true);
    _num->removeFromParent();
    _tweenLine->pause();
    // A countdown that was showing ends with the closing timeline. A stop after that sets the
    // normal look at once.
    if (wasShowing) {
        _endTweenLine->restart();
        return;
    }
    setTint(0);
    _tf->setScale(1);
    for (const Ref<AnimFreeze>& frost : _anim) {
        frost->removeHighlight();
    }
}

void GpuFreezeHelper::setTint(double tint) {
    _tint = tint;
    const double offset = 255 * tint;
    const ColorMatrix whitening = ColorMatrix::of({.redOffset = offset, .greenOffset = offset, .blueOffset = offset});
    _tf->setFilter(tint > WHITE_TINT ? make<ColorMatrixFilter>(whitening) : nullptr);
    // The tolerance absorbs rounding where the tween comes to rest; at other tints the text is
    // white.
    _tf->setColor(std::abs(tint - ICE_TINT) < 1e-9 ? ICE : 0xFFFFFF);
}

void GpuFreezeHelper::dispose() {
    for (const Ref<AnimFreeze>& frost : _anim) {
        frost->dispose();
    }
    Object::dispose();
}

}
