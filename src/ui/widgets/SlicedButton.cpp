/*
 * Builds a button frame from three pictures side by side and passes touches on to onTouch(), where
 * derived classes choose a look through showFrames(). frameName() is already called during
 * construct(), so what it reads must be set by then. The derived class then sizes the middle and
 * sets the label.
 */
#include "ui/widgets/SlicedButton.h"

#include "lumo/context/TamselConfig.h"
#include "lumo/display/Images.h"
#include "ui/resources/ResX.h"
#include "ui/screens/ScreenController.h"

#include <fmt/format.h>

#include <algorithm>

namespace quarrow::inline ui {

void SlicedButton::construct() {
    Sprite::construct();
    _fLeft = addChild(createImage(slice(Look::Normal, "l")));
    _fCenter = addChild(make<Image>(slice(Look::Normal, "m"), Smoothing::None));
    _fRight = addChild(createImage(slice(Look::Normal, "r")));
    _fCenter->setX(_fLeft->width());
    // Measured once from the normal look and cut to a whole number; frameWidth() relies on it from
    // then on.
    _lateralBorderWidth = static_cast<int>(_fLeft->width() + _fRight->width());
    on(TouchEvent::TOUCH, this,
       [this](const TouchData& event) { onTouch(ScreenController::getTouchFrom(event, this)); });
}

Ref<Texture> SlicedButton::slice(Look look, std::string_view piece) const {
    const bool hovered = look == Look::Over && !TamselConfig::instance().isMobile();
    const char* state = look == Look::Pressed ? "pressed" : hovered ? "over" : "normal";
    // For example, "textButton/sp_use" pressed gives "textButton/sp_use_pressed_l" for the left
    // cap.
    return ResX::instance().getTexture(fmt::format("{}_{}_{}", frameName(), state, piece), {.mandatory = false});
}

void SlicedButton::showFrames(Look look) {
    for (const auto& [image, piece] : {std::pair{_fLeft, "l"}, {_fCenter, "m"}, {_fRight, "r"}}) {
        // A piece without a texture for this look keeps the one it has.
        if (const Ref<Texture> texture = slice(look, piece)) {
            image->setTexture(texture);
        }
    }
}

void SlicedButton::setMiddleWidth(double width) {
    _fCenter->setWidth(width);
    _fRight->setX(_fCenter->x() + width);
}

void SlicedButton::setLabel(const Ref<Sprite>& label) {
    removeChild(_text);
    _text = addChild(label);
}

void SlicedButton::setSize(int width) {
    // With borders of 24 in total, a width of 60 is raised to 78 and the middle gets 54. The label
    // must already be set.
    setMiddleWidth(std::max(width, MIN_SIZE) - _lateralBorderWidth);
    _text->setWidth(frameWidth());
}

}
