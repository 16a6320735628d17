/*
 * Draws a count inside a stretching frame and animates its changes. Each update rebuilds the text,
 * then either cross-fades from the old count or, when an animated count equals the total, pulses
 * the icon first and reveals the text at the peak. Fitting the frame comes last because it
 * measures the new text, and it bubbles BAR_RESIZE so that a layout can move the neighbours.
 */
#include "features/map/counters/BaseBarCounter.h"

#include "lumo/display/Coordinates.h"
#include "lumo/loader/Classes.h"
#include "platform/core/Numbers.h"
#include "platform/display/Image.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/clip/TimedClipController.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"
#include "ui/widgets/ButtonManager.h"

#include <fmt/format.h>

namespace quarrow::inline features {
namespace {

constexpr Rect HIT_MARGIN{8, 15, 8, 15};
constexpr int FONT_SIZE = 16;
constexpr double TEXT_BOX_WIDTH = 100;
constexpr Rgb FULL_COLOR = 0xFFF000;
constexpr Rgb PLAIN_COLOR = 0xFFFFFF;
constexpr double CROSS_FADE_SECONDS = 0.5;
constexpr double PULSE_DELAY = 0.15;

}

BaseBarCounter::BaseBarCounter(Look look, const Ref<Sprite>& classicContainer)
    : _look(std::move(look)), _classicContainer(classicContainer) {}

void BaseBarCounter::construct() {
    Sprite::construct();
    _frameMid = addChild(createImage("frame_info_l"));
    _icon = addChild(createImage(_look.icon));
    _frameRight = addChild(createImage("frame_info_r"));
    // The frame starts under the middle of the icon, which is why the text and the frame width
    // both allow for half an icon.
    _frameMid->setPosition(toInt32(_icon->width() / 2), _look.iconYOffset);
    _frameRight->setPosition(toInt32(_frameMid->x() + _frameMid->width()), _frameMid->y());
}

void BaseBarCounter::dispose() {
    // The timeline's callback adds children to this counter, so it goes before the sprite itself
    // is disposed.
    disposeAndReset(_iconTimeline);
    Sprite::dispose();
}

double BaseBarCounter::width() const {
    // Measured to the frame's right end, so a text that is fading or still waiting does not
    // disturb the row.
    return _frameRight->x() + _frameRight->width();
}

Ref<DisplayObject> BaseBarCounter::hitTest(Point local, bool forTouch) {
    if (!forTouch) {
        return Sprite::hitTest(local, forTouch);
    }
    return ButtonManager::hitTestExpendedRect([this](Point point) { return Sprite::hitTest(point, true); }, local,
                                              HIT_MARGIN);
}

void BaseBarCounter::update(int value, int total, bool animate, int minWidth) {
    if (minWidth != KEEP_MIN_WIDTH) {
        _look.minWidth = minWidth;
    }
    // Set before any text is made, because createText reads it. The old count is therefore shown
    // against the new total.
    _total = total;
    removeChild(_text);
    removeChild(std::exchange(_oldText, nullptr));

    // Only a rise fades: with 7 shown last, an animated update to 10 of 12 goes from 7/12 to
    // 10/12, while an update to 5 swaps at once. oldValue() must still hold the previous count
    // here, so it may be overwritten only after this call.
    if (animate && oldValue() != NOT_SHOWN_YET && oldValue() < value) {
        _oldText = addChild(createText(oldValue()));
    }
    _text = createText(value);
    if (animate && value == total) {
        playBarFull();
    } else {
        animateText();
    }
    // The new text may not be on display yet, but it can already be measured, so the frame takes
    // its final width at once.
    fitFrame();
}

std::string BaseBarCounter::counterStr(int value) const {
    return _total > 0 ? fmt::format("{}/{}", value, _total) : std::to_string(value);
}

Rgb BaseBarCounter::textColor(int value) const {
    // A count of 0 out of 0 stays plain.
    return value == _total && value != 0 ? FULL_COLOR : PLAIN_COLOR;
}

Ref<Sprite> BaseBarCounter::createText(int value) const {
    Ref<Sprite> text = Text::autoSizeCreate("bdcs_wk", FONT_SIZE, {0, 0, TEXT_BOX_WIDTH, _frameMid->height()},
                                            counterStr(value), {.hAlign = Text::LEFT, .color = textColor(value)});
    const double halfIcon = _icon->width() / 2;
    const double room = _look.minWidth - halfIcon - _frameRight->width();
    // Centres the text in the minimum width. With a minimum of 81, half an icon of 15 and a right
    // end of 6, the room is 60, so a text 40 wide is inset by 10.
    const double inset = _look.minWidth == NO_MIN_WIDTH ? 0 : (room - text->width()) / 2;
    text->setPosition(_frameMid->x() + halfIcon + inset, _frameMid->y() + 1);
    text->setTouchable(false);
    return text;
}

void BaseBarCounter::animateText() {
    addChild(_text);
    if (_oldText) {
        addChild(_oldText);
        _text->setAlpha(0);
        tween(_text).to(prop::alpha, 1).over(CROSS_FADE_SECONDS);
        tween(_oldText).to(prop::alpha, 0).over(CROSS_FADE_SECONDS);
    }
}

void BaseBarCounter::playBarFull() {
    Ref<TimedClipController> flash;
    // Without a container there is no flash, but the pulse still runs and its peak still reveals
    // the text.
    if (const Ref<Sprite> container = _classicContainer) {
        const auto clip = container->addChild(Classes::getClip("BarFx"));
        clip->setPosition(gpuToClassicSpace(this, container, _icon->position()));
        flash = make<TimedClipController>(clip, TimedClipParams::defaultPlayOnce());
    }
    const auto scaleTo = [this](double scale, double seconds) {
        return tween(_icon).to(prop::scale, scale).over(seconds).ease(Ease::CubicInOut);
    };
    const Callback<> atPeak{this, [this, flash] {
                                if (flash) {
                                    flash->play();
                                }
                                animateText();
                            }};
    _iconTimeline = make<Timeline>();
    // The peak comes 0.4 seconds after the start, 0.15 of delay and 0.25 of growth. Until then the
    // old count stays visible, if there is one.
    _iconTimeline->append(scaleTo(1.3, 0.25).delay(PULSE_DELAY).onComplete(atPeak))
        .append(scaleTo(0.9, 0.1))
        .append(scaleTo(1, 0.15));
}

void BaseBarCounter::fitFrame() {
    const int before = toInt32(roundHalfUp(_frameMid->width()));
    // With a minimum of 81 and a right end of 6, the middle is at least 75 wide; half an icon of
    // 15 and a text of 70 stretch it to 85. NO_MIN_WIDTH makes the first term negative, so the
    // content decides.
    const int wanted = toInt32(std::max(_look.minWidth - _frameRight->width(), _icon->width() / 2 + _text->width()));
    _frameMid->setWidth(wanted);
    _frameRight->setX(_frameMid->x() + wanted);
    if (wanted != before) {
        bubble(BAR_RESIZE);
    }
}

}
