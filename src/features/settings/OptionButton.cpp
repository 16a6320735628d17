/*
 * Lays out a text button with an optional icon on either side, and turns touches into clicks.
 * construct goes from the frame to the label to the icons, because each step measures what the one
 * before it made.
 */
#include "features/settings/OptionButton.h"

#include "lumo/context/SettingsContext.h"
#include "platform/display/Image.h"
#include "ui/resources/Text.h"
#include "ui/widgets/ButtonEvent.h"

#include <cmath>

namespace quarrow::inline features {
namespace {

constexpr double ICON_GAP = 6;
// Less than a half, so an icon sits a little above the middle: 34 high in a frame of 64, it starts
// at 12 instead of 15.
constexpr double ICON_HEIGHT_SHARE = 0.4;
/// The phone shows the tablet's pages on a narrower stage, so its labels take the font's largest face.
constexpr double PHONE_TEXT_SCALE = 1.25;

double widthOf(const Ref<DisplayObject>& icon) {
    return icon ? icon->width() : 0;
}

}

void OptionButton::construct() {
    SlicedButton::construct();
    setMiddleWidth(_width);
    // A frame of 200 with a left icon of 30 gives a box of 230, whose middle lies 15 further
    // right. A right icon shifts it the other way.
    showLabel(_initialText, frameWidth() + widthOf(_look.leftIcon) - widthOf(_look.rightIcon));
    placeIcon(_look.leftIcon, label()->bounds().x - ICON_GAP - widthOf(_look.leftIcon));
    placeIcon(_look.rightIcon, label()->bounds().right() + ICON_GAP);
}

void OptionButton::showLabel(std::string_view text, double boxWidth) {
    // On the smart layout a size of 16 becomes 20, and 18 becomes 22.5, rounded to 23.
    const int size =
        settingsContext().isSmartLayout ? int(std::lround(_look.textSize * PHONE_TEXT_SCALE)) : _look.textSize;
    setLabel(Text::autoSizeCreate(_look.font, size, {0, 0, boxWidth, _fRight->height()}, text));
}

void OptionButton::placeIcon(const Ref<DisplayObject>& icon, double x) {
    if (icon) {
        addChild(icon)->setPosition(x, (_fCenter->height() - icon->height()) * ICON_HEIGHT_SHARE);
    }
}

void OptionButton::setType(std::string type) {
    _type = std::move(type);
    showFrames(Look::Normal);
}

void OptionButton::setTextColor(Rgb color) {
    // Colours the glyphs of the present label. showLabel makes a new one, so the colour has to be
    // set again after setText.
    for (const Ref<DisplayObject>& glyph : label()->children()) {
        glyph.as<Quad>()->setColor(color);
    }
}

void OptionButton::onTouch(const std::optional<Touch>& touch) {
    // Began alone shows the pressed frame; another phase, or no touch, brings back the normal one.
    showFrames(touch && touch->phase == TouchPhase::Began ? Look::Pressed : Look::Normal);
    if (touch && touch->phase == TouchPhase::Ended) {
        onClick();
        bubble(ButtonEvent::TRIGGERED);
    }
}

}
