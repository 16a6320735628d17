/*
 * Changes a number by steps while a button is held. A press calls step directly, and step then
 * schedules itself through a timer until the button is released or the pointer leaves it. The
 * timer in _repeat is the only sign that a button is held.
 */
#include "lumo/widgets/BuiltInSpinner.h"

#include "lumo/widgets/BuiltInGraphics.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Numbers.h"
#include "platform/events/CommonEvents.h"
#include "platform/input/MouseEvents.h"
#include "platform/text/TextField.h"

namespace quarrow::inline lumo {
namespace {

constexpr Rgb BUTTON_COLOR = 0x808080;
constexpr Size BUTTON_SIZE{19, 15};
constexpr double MINUS_Y = 20;
constexpr Rect LABEL{20, 0, 20, 40};
constexpr double LABEL_FONT_SIZE = 14;
constexpr double BEATS_BEFORE_FIRST_REPEAT = 2;

}

void BuiltInSpinner::construct() {
    addButton("+", 0, 1);
    addButton("-", MINUS_Y, -1);

    _label = addChild(make<TextField>());
    _label->setDefaultTextFormat({.size = LABEL_FONT_SIZE});
    _label->setMultiline(true);
    _label->setWordWrap(true);
    _label->setPosition(LABEL.topLeft());
    _label->setSize(LABEL.width, LABEL.height);
    _label->setText(numberToText(_value));
}

void BuiltInSpinner::dispose() {
    disposeAndReset(_repeat);
    Sprite::dispose();
}

void BuiltInSpinner::addButton(std::string_view sign, double y, int direction) {
    const auto button = addChild(BuiltInGraphics::drawButtonState(sign, BUTTON_COLOR, {.size = BUTTON_SIZE}));
    button->setY(y);
    // The sign's text field is then no mouse target of its own, so the button acts as one area.
    button->setMouseChildren(false);
    button->on(MouseEvent::MOUSE_DOWN, this, [this, direction] { step(direction, BEATS_BEFORE_FIRST_REPEAT); });
    for (const auto& end : {MouseEvent::MOUSE_UP, MouseEvent::MOUSE_OUT, MouseEvent::RELEASE_OUTSIDE}) {
        button->on(end, this, [this] { disposeAndReset(_repeat); });
    }
}

void BuiltInSpinner::step(int direction, double beatsUntilRepeat) {
    // Only the bound in the direction of the step is applied: 99.5 plus 1 becomes 100 when that is
    // the maximum.
    _value = direction > 0 ? std::min(_range.maxValue, _value + _range.step)
                           : std::max(_range.minValue, _value - _range.step);
    _label->setText(numberToText(_value));

    disposeAndReset(_repeat);
    // At 10 steps a second the first repeat comes after 200 ms and later ones after 100 ms. The
    // timer is set before CHANGE is sent, so a listener that disposes the spinner also stops it.
    _repeat = MainLoop::instance().after(beatsUntilRepeat * 1000 / _range.autoRepeatRate,
                                         {this, [this, direction] { step(direction, 1); }});
    dispatch(CommonEvent::CHANGE);
}

}
