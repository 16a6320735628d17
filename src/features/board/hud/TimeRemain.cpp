/*
 * Draws a line of text as separate glyph images, which setText() rebuilds only when the text
 * changes and setColor() and setPulse() tint in place.
 */
#include "features/board/hud/TimeRemain.h"

#include "platform/core/Numbers.h"
#include "platform/display/Image.h"
#include "ui/resources/FontDefs.h"
#include "ui/resources/Text.h"

#include <utility>

namespace quarrow::inline features {

TimeRemain::TimeRemain(int fontSize, Size box)
    : _font(FontDefs::toFontName(FontDefs::BDCS_WLB) + "_" + std::to_string(fontSize)), _box(box) {
    setPivot(box.width / 2, box.height / 2);
}

void TimeRemain::setText(const std::string& text) {
    if (std::exchange(_text, text) == text) {
        return;
    }
    removeChildren();
    for (const auto& glyph :
         Text::create(_font, {0, 0, _box.width, _box.height}, text, {.vAlign = Text::TOP, .color = _color})
             ->children()) {
        addChild(glyph).as<Image>()->setSmoothing(Smoothing::Bilinear);
    }
}

void TimeRemain::setColor(Rgb color) {
    _color = color;
    for (const auto& glyph : children()) {
        glyph.as<Image>()->setColor(color);
    }
}

void TimeRemain::setPulse(double pulse) {
    _p = pulse;
    // Green and blue go from 255 down to 171, so a full pulse is 0xFFABAB.
    setColor(reddened(255 - 84 * pulse));
}

Rgb TimeRemain::reddened(double greenAndBlue) {
    // The factor copies the value into both green and blue: 171 gives 0xABAB. Outside 0 to 255 it
    // would spill into other channels.
    return 0xFF0000 + 0x0101 * static_cast<Rgb>(toInt32(greenAndBlue));
}

}
