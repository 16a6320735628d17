#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/TextFormat.h"

namespace quarrow::inline platform {

enum class VerticalAlign { Top, Center, Bottom };

struct BitmapTextStyle {
    /// The room for the text, from the origin.
    Size box;
    /// The font's native size when not set.
    std::optional<double> size{};
    /// Multiplies the glyphs' own colours.
    Rgb color = 0xFFFFFF;
    /// Of each glyph.
    double alpha = 1;
    TextAlign hAlign = TextAlign::Center;
    VerticalAlign vAlign = VerticalAlign::Center;
    /// Takes 1 off the size until the text fits the box with no word broken. Without it, a word that is too long is
    /// broken and the lines below the box are left out.
    bool autoScale = true;
};

/// A text in a bitmap font, wrapped within a box: a sprite of one Image for each visible glyph, in reading order.
/// Its bounds are those of the glyphs. A character that the font lacks is left out, with a warning.
class BitmapText : public Sprite {
public:
    BitmapText(const Ref<BitmapFont>& font, std::string text, const BitmapTextStyle& style)
        : _font(font), _text(std::move(text)), _style(style) {}

    const std::string& text() const { return _text; }
    /// Replaces all children.
    void setText(std::string text);

    const Ref<BitmapFont>& font() const { return _font; }
    const BitmapTextStyle& style() const { return _style; }
    /// The size at which the text is drawn, after any shrinking.
    double fittedSize() const { return _fittedSize; }
    int numLines() const { return _numLines; }
    /// False when a word had to be broken or lines left out, even at the smallest size that it may take.
    bool fits() const { return _fits; }

protected:
    void construct() override;

private:
    void build();
    void addGlyph(const BitmapChar& glyph, Point pen, double scale);

    Ref<BitmapFont> _font;
    std::string _text;
    BitmapTextStyle _style;
    double _fittedSize = 0;
    int _numLines = 0;
    bool _fits = true;
};

}
