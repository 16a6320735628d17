#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace quarrow::inline platform {

/// One character of a bitmap font, in the font's pixels.
struct BitmapChar {
    /// A region of the font's atlas.
    Ref<Texture> texture;
    /// From the pen, which moves along the top of the line.
    double xOffset = 0;
    double yOffset = 0;
    double xAdvance = 0;
};

/// Characters drawn at one native size. It does not own their atlas.
class BitmapFont final : public Object {
public:
    BitmapFont(std::string name, double size, double lineHeight, double leading = 0)
        : _name(std::move(name)), _size(size), _lineHeight(lineHeight), _leading(leading) {}

    const std::string& name() const { return _name; }
    double size() const { return _size; }
    double lineHeight() const { return _lineHeight; }
    /// Extra space between lines.
    double leading() const { return _leading; }

    /// For the texts made from now on.
    Smoothing smoothing() const { return _smoothing; }
    void setSmoothing(Smoothing smoothing) { _smoothing = smoothing; }

    void addChar(char32_t character, BitmapChar glyph) { _chars.insert_or_assign(character, std::move(glyph)); }
    /// Null when the font lacks it.
    const BitmapChar* findChar(char32_t character) const;

private:
    std::string _name;
    double _size;
    double _lineHeight;
    double _leading;
    Smoothing _smoothing = Smoothing::Bilinear;
    std::unordered_map<char32_t, BitmapChar> _chars;
};

/// The bitmap fonts in use, by names that match without regard to case.
class BitmapFontRegistry {
public:
    static BitmapFontRegistry& instance();

    /// Replaces the font of the same name.
    void add(const Ref<BitmapFont>& font);
    /// Does nothing when another font has taken its name since.
    void remove(const Ref<BitmapFont>& font);

    /// Empty when there is none.
    Ref<BitmapFont> find(std::string_view name) const;
    /// In alphabetical order.
    std::vector<std::string> names() const;

private:
    std::map<std::string, Ref<BitmapFont>> _fonts;
};

}
