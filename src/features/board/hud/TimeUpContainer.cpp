/*
 * Plays two texts once, then counts the last seconds down and ends with a shake of the timer icon.
 * trigger() starts the announcement, and its completion sets _started, without which update() does
 * nothing. From then on update() calls pulse() as the seconds pass until startEnd() takes over,
 * followed by settle() and finish(), which runs the end callback. _tweenLine serves both the
 * announcement and the icon's pulse, so it must be empty before the pulse is built.
 */
#include "features/board/hud/TimeUpContainer.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/i18n/Translate.h"
#include "lumo/loader/Classes.h"
#include "platform/core/Numbers.h"
#include "platform/display/DisplayObject.h"
#include "platform/library/Clip.h"
#include "platform/tween/Tweens.h"
#include "ui/popups/formaters/MobileContentFormater.h"
#include "ui/widgets/BigWording.h"

namespace quarrow::inline features {

namespace {

constexpr Point STRETCH{1.1, 1.8};
constexpr double HURRY_TOP = 90;
constexpr double MARGIN = 20;
constexpr int SHAKES = 16;
constexpr int SHAKE_FRAMES = 3;
constexpr double PULSE_SCALE = 1.1;
constexpr double CRITICAL_SCALE = 1.25;
constexpr auto PULSE = property<&TimeRemain::pulse, &TimeRemain::setPulse>;

/// When a text rises, settles and leaves, in seconds from the start of the announcement.
struct Entrance {
    double rise, settle, leave;
};

void addEntrance(Timeline& line, const Ref<DisplayObject>& text, Entrance at) {
    // placeTexts() left the text stretched, so it goes back to 1 before it is measured.
    text->setScale(1);
    const Rect area = text->bounds();
    line.insert(at.rise, tween(text)
                             .from(prop::y, settingsContext().HEIGHT - 2 * area.height * STRETCH.y)
                             .fromTo(prop::alpha, 0, 1)
                             .fromTo(prop::scaleX, 1, STRETCH.x)
                             .fromTo(prop::scaleY, 1, STRETCH.y)
                             .over(0.5)
                             .ease(Ease::CubicIn));
    line.insert(at.settle, tween(text).to(prop::scale, 1).over(0.3).ease(Ease::CubicOut));
    line.insert(at.leave, tween(text).to(prop::x, -area.width - MARGIN).over(0.4).ease(Ease::CubicInOut));
}

}

// _box keeps the icon's resting bounds, from which upTimerPulse() works out each position, so the
// icon must be unscaled at this point.
TimeUpContainer::TimeUpContainer(const Ref<TimeRemain>& timeDisplay, const StarClocks& stars, int remainingTime,
                                 const Callback<>& endCallback, const Ref<Image>& timeIco, double leftMargin)
    : _timeDisplay(timeDisplay),
      _timerIco(timeIco),
      _box(timeIco->bounds()),
      _remainingTime(remainingTime),
      _endCallback(endCallback),
      _leftMargin(leftMargin),
      _freezeHelper(make<GpuFreezeHelper>(timeDisplay, timeIco, stars)) {}

void TimeUpContainer::construct() {
    Sprite::construct();
    setTouchable(false);
    _hurrySpr = addChild(make<BigWording>(_("hurry up!"), 85, 0xFF5A00, 0xFFC000));
    const Ref<Clip> clip = Classes::getClip("grid.timeup.txt.RemainingTime");
    _timeLeft = addChild(clip->child<TextField>("_label"));
    MobileContentFormater::formatBigTitle(_timeLeft);
    updateRemainingTime(_remainingTime);
    placeTexts({(_leftMargin + MARGIN + settingsContext().WIDTH) / 2, HURRY_TOP + _hurrySpr->height() / 2});
}

void TimeUpContainer::placeTexts(Point hurryCenter) {
    _hurrySpr->setPosition(hurryCenter);
    _timeLeft->setPosition(hurryCenter.x - _timeLeft->localBounds().width / 2, hurryCenter.y);
    for (const Ref<DisplayObject>& text : {Ref<DisplayObject>(_hurrySpr), Ref<DisplayObject>(_timeLeft)}) {
        text->setScaleX(STRETCH.x);
        text->setScaleY(STRETCH.y);
    }
}

void TimeUpContainer::showTexts(bool visible) {
    _hurrySpr->setVisible(visible);
    _timeLeft->setVisible(visible);
}

void TimeUpContainer::updateRemainingTime(int value) {
    if (!_triggered && !_started) {
        _remainingTime = value;
        _timeLeft->setText(value == 1 ? Z_("%1\u00A0second left!", value) : Z_("%1\u00A0seconds left!", value));
    }
}

void TimeUpContainer::trigger() {
    if (_triggered || disposed()) {
        return;
    }
    // Nothing is left to count, so it goes without an announcement and without the end callback.
    if (_remainingTime == 0) {
        dispose();
        return;
    }
    _triggered = true;
    showTexts(true);
    _tweenLine = make<Timeline>();
    // The second text rises at 1.4, before the first leaves at 1.6, and is gone at 3.1 + 0.4 = 3.5
    // seconds.
    addEntrance(*_tweenLine, _hurrySpr, {0, 0.5, 1.6});
    addEntrance(*_tweenLine, _timeLeft, {1.4, 2, 3.1});
    _tweenLine->onComplete({this, [this] {
                                _started = true;
                                // pulse() builds the icon's timeline only when this is empty.
                                _tweenLine.reset();
                            }});
}

// Lets trigger() run again and sets the texts beside the icon. _started stays as it is, so after a
// finished announcement updateRemainingTime() still ignores its value.
void TimeUpContainer::untrigger() {
    showTexts(true);
    placeTexts({_box.x + 100 + _hurrySpr->width() / 2, 102 + _hurrySpr->height() / 2});
    _triggered = false;
}

void TimeUpContainer::update(double time) {
    if (!_started || _frozen || _clockShaker) {
        return;
    }
    // The rounded value steps a tenth of a second before each full second: 12.8 gives 13, and
    // 12.95 already gives 14.
    const double second = roundHalfUp(time + PULSE_OFFSET);
    // The count goes below zero with the pulse for 0, so a count of 10 makes 11 pulses, and the
    // end starts on the next call without waiting for a new second.
    if (_remainingTime < 0) {
        startEnd();
    } else if (second != _lastUpdate) {
        pulse();
        --_remainingTime;
    }
    _lastUpdate = second;
}

void TimeUpContainer::pulse() {
    if (!_tweenLine) {
        buildChronoPulse();
    }
    // The text's timeline is built anew at the first pulse with 10 or less left; _lastPartAdded
    // keeps later pulses from doing it again.
    if (!_tweenText || (isLastPart() && !_lastPartAdded)) {
        buildTextPulse();
    }
    _tweenLine->restart();
    _tweenText->restart();
}

void TimeUpContainer::buildChronoPulse() {
    struct Step {
        double scaleX, scaleY, seconds;
    };
    static constexpr Step STEPS[] = {{1.4, 1.4, 0.1}, {1.3, 1.2, 0.1}, {1, 1, 0.1}, {0.75, 1, 0.05}, {1, 1, 0.05}};
    _tweenLine = make<Timeline>();
    for (const Step& step : STEPS) {
        _tweenLine->append(tween(_timerIco)
                               .to(prop::scaleX, step.scaleX)
                               .to(prop::scaleY, step.scaleY)
                               .over(step.seconds)
                               .onUpdate({this, &TimeUpContainer::upTimerPulse}));
    }
}

void TimeUpContainer::buildTextPulse() {
    disposeAndReset(_tweenText);
    _lastPartAdded = isLastPart();
    _tweenText = make<Timeline>();
    _tweenText
        ->append(tween(_timeDisplay).to(prop::scale, isLastPart() ? CRITICAL_SCALE : PULSE_SCALE).to(PULSE, 1), 0.1)
        .append(tween(_timeDisplay).to(prop::scale, 1).to(PULSE, 0).over(0.2), 0.3);
    if (isLastPart()) {
        _tweenText->append(tween(_timeDisplay).to(PULSE, 1).over(0.1), 0.1)
            .append(tween(_timeDisplay).to(PULSE, 0).over(0.1), 0.1);
    }
}

void TimeUpContainer::upTimerPulse() {
    const Point scale{_timerIco->scaleX(), _timerIco->scaleY()};
    // At the peak of 1.4 this is 255 - 84 = 171, the same red as a full pulse of the time display.
    _timerIco->setColor(scale.y <= 1 ? 0xFFFFFF : TimeRemain::reddened(255 - 60 * scale.x));
    // Half the growth is taken off the position: an icon 50 wide at scale 1.4 moves 10 to the left
    // and so stays centred.
    _timerIco->setPosition(_box.x - (scale.x - 1) / 2 * _box.width, _box.y - (scale.y - 1) / 2 * _box.height);
}

void TimeUpContainer::resetChrono() {
    killTweensOf(_timerIco);
    _timerIco->setScale(1);
    upTimerPulse();
}

void TimeUpContainer::lose(LoseType loseType) {
    if (loseType == LoseType::Time && !_clockShaker) {
        startEnd();
    }
}

// _clockShaker, set at the end, keeps update() and lose() from starting this twice. After
// dispose() the icon still shakes, but the text is left alone and settle() goes no further, so the
// end callback is not run.
void TimeUpContainer::startEnd() {
    if (!disposed()) {
        killTweensOf(_timeDisplay);
        _timeDisplay->setScale(CRITICAL_SCALE);
        _timeDisplay->setPulse(1);
    }
    resetChrono();
    _clockShaker = make<GpuShakeEffectHelper>(_timerIco, Point{5, 0}, SHAKES, SHAKE_FRAMES,
                                              Callback<>{this, &TimeUpContainer::settle});
}

void TimeUpContainer::settle() {
    if (!disposed()) {
        tween(_timerIco).to(prop::scale, 1).over(0.15).onUpdate({this, &TimeUpContainer::upTimerPulse});
        tween(_timeDisplay).to(prop::scale, 1).to(PULSE, 0).over(0.15).onComplete({this, &TimeUpContainer::finish});
    }
}

void TimeUpContainer::finish() {
    _endCallback();
    dispose();
}

// Pauses whichever timelines exist, so a freeze during the announcement holds it until unfreeze(),
// and _frozen keeps update() from counting.
void TimeUpContainer::freeze(int /*duration*/, bool isBooster) {
    _frozen = true;
    for (const Ref<Timeline>& line : {_tweenLine, _tweenText}) {
        if (line) {
            line->pause();
        }
    }
    showTexts(false);
    isBooster ? _freezeHelper->playBoosterFreeze() : _freezeHelper->playDooberFreeze();
}

void TimeUpContainer::unfreeze() {
    for (const Ref<Timeline>& line : {_tweenLine, _tweenText}) {
        if (line) {
            line->resume();
        }
    }
    showTexts(true);
    resetChrono();
    _freezeHelper->stop();
    _frozen = false;
}

// Ends the freeze display only; unlike unfreeze(), it neither resumes the timelines nor shows the
// texts.
void TimeUpContainer::stop() {
    if (_freezeHelper->active()) {
        resetChrono();
        _freezeHelper->stop();
    }
    _frozen = false;
}

void TimeUpContainer::dispose() {
    // Keeps later calls of update() from pulsing.
    _started = false;
    _hurrySpr->removeFromParent();
    _timeLeft->removeFromParent();
    Sprite::dispose();
}

}
