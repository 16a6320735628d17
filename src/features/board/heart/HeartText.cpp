/*
 * Fits a text into a box taken from a clip's text field and animates it with a short fading drift.
 * The constructor fixes box and colour; writing swaps the child text, while drifting moves the
 * whole sprite from the box's top.
 */
#include "features/board/heart/HeartText.h"

#include "platform/tween/Tweens.h"
#include "ui/resources/Text.h"

#include <cmath>

namespace quarrow::inline features {

namespace {

constexpr double MARGIN = 3;

}

HeartText::HeartText(const TextField& field, HeartTextStyle style, std::optional<Point> corner)
    : _color(style.color.value_or(field.defaultTextFormat().color.value_or(0xFFFFFF))), _style(std::move(style)) {
    const Point place = corner.value_or(field.position());
    _box = {std::floor(place.x - MARGIN), std::ceil(place.y - MARGIN), field.width() + 2 * MARGIN,
            field.height() + 2 * MARGIN};
    // With a limit of -50, a box that starts at -60 and is 100 wide overhangs by 10. It becomes 80
    // wide from -50, so its centre stays at -10.
    if (_style.leftLimit && _box.x < *_style.leftLimit) {
        const double overhang = *_style.leftLimit - _box.x;
        _box.x += overhang;
        _box.width -= 2 * overhang;
    }
    setPosition(_box.topLeft());
}

void HeartText::write(std::string_view text) {
    removeChildren();
    addChild(Text::create(_style.font, {0, 0, _box.width, _box.height}, text,
                          {.vAlign = Text::TOP, .color = _color, .fontSize = _style.size}));
}

void HeartText::drift(double delay, bool downward) {
    const double direction = downward ? 1 : -1;
    disposeAndReset(_drift);
    setY(_box.y);
    setVisible(true);
    setAlpha(0);
    _drift = make<Timeline>();
    _drift->append(tween(this).to(prop::alpha, 1).by(prop::y, 41 * direction).over(0.2), delay)
        .append(tween(this).to(prop::alpha, 0).by(prop::y, 10 * direction).over(0.3), 0.6);
}

}
