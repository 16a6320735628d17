/*
 * Adds a text label and a click callback to the sliced frame. The middle must be sized before the
 * text is set, because the label's box is worked out from the frame's width.
 */
#include "ui/widgets/SPButton.h"

#include "ui/resources/Text.h"

#include <algorithm>

namespace quarrow::inline ui {
namespace {

constexpr double LABEL_MARGIN = 4;

}

void SPButton::construct() {
    SlicedButton::construct();
    setMiddleWidth(_initialWidth);
    setText(_initialText);
}

void SPButton::setType(std::string type) {
    _type = std::move(type);
    showFrames(Look::Normal);
}

void SPButton::setText(std::string_view text) {
    const double frameHeight = _fRight->height();
    // A frame 100 wide leaves 92 for the text, 4 free on either side.
    const Rect box{0, 0, frameWidth() - 2 * LABEL_MARGIN, std::min<double>(frameHeight, _style.textSize)};
    setLabel(Text::autoSizeCreate(_style.textFont, _style.textSize, box, text));
    label()->setPosition(_style.textOffset.x + LABEL_MARGIN,
                         _style.textOffset.y + (frameHeight - label()->height()) / 2);
}

void SPButton::onTouch(const std::optional<Touch>& touch) {
    const auto inPhase = [&](TouchPhase phase) { return touch && touch->phase == phase; };
    if (inPhase(TouchPhase::Began)) {
        _pressed = true;
    } else if (inPhase(TouchPhase::Ended)) {
        _pressed = false;
        // Runs before the frames are chosen below, so a type set by the callback is already in
        // effect there.
        onClick(this);
    }
    // A finger that moves while held changes nothing in _pressed, so the pressed look stays.
    showFrames(inPhase(TouchPhase::Hover) ? Look::Over : _pressed ? Look::Pressed : Look::Normal);
}

}
