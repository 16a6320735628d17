#pragma once

#include "platform/display/Sprite.h"

#include <string>

namespace quarrow::inline features {

/// A line of text whose glyphs are its children, so that its scale and colour outlast a change of text. It is the timer
/// of the heads-up display.
class TimeRemain final : public Sprite {
public:
    /// The text is centred at the top of a box whose centre is the sprite's position.
    TimeRemain(int fontSize, Size box);

    void setText(const std::string& text);
    Rgb color() const { return _color; }
    void setColor(Rgb color);
    /// From white at 0 to light red at 1.
    double pulse() const { return _p; }
    void setPulse(double pulse);

    /// Red with this much green and blue.
    static Rgb reddened(double greenAndBlue);

private:
    std::string _font;
    Size _box;
    std::string _text;
    Rgb _color = 0xFFFFFF;
    double _p = 0;
};

}
