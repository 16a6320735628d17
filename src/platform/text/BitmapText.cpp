/*
 * Lays a text out in a box and makes one Image child for each glyph that draws. The text becomes
 * letters once, in the font's native units; wrap cuts them into lines, and build repeats only that
 * step at smaller sizes until the lines fit. Lines that still pass the bottom are dropped before
 * the rest is aligned. The lines are views into the letters, which must therefore live until the
 * glyphs are placed.
 */
#include "platform/text/BitmapText.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Utf8.h"
#include "platform/display/Image.h"

#include <fmt/format.h>

#include <span>

namespace quarrow::inline platform {
namespace {

constexpr double SMALLEST_SIZE = 3;
constexpr double LARGEST_SIZE = 1000;
/// Keeps rounding from shrinking a text that fits exactly.
constexpr double SLACK = 1e-6;
/// The advance of a blank that the font lacks, as a share of its size.
constexpr double BLANK_SHARE = 0.25;
constexpr std::u32string_view BREAKING_BLANKS = U" \t";
// No-break spaces take the room of a blank, but count as solid letters, so they hold a word
// together and are not trimmed.
constexpr std::u32string_view FIXED_BLANKS = U"\u00A0\u202F";

/// A character with what the font has for it.
struct Letter {
    enum class Kind { Solid, Blank, LineBreak };

    Kind kind;
    /// Null for one that draws nothing.
    const BitmapChar* glyph = nullptr;
    double advance = 0;

    /// How far it reaches from the pen.
    double reach() const { return glyph ? glyph->xOffset + glyph->texture->width() : advance; }
};

using Line = std::span<const Letter>;

struct Arrangement {
    std::vector<Line> lines;
    bool breaksWord = false;
};

std::vector<Letter> lettersOf(const BitmapFont& font, const std::string& text) {
    const BitmapChar* space = font.findChar(U' ');
    const double blank = space ? space->xAdvance : font.size() * BLANK_SHARE;
    std::vector<Letter> letters;
    for (const char32_t character : utf8::decode(replaceAll(text, "\r\n", "\n"))) {
        if (character == U'\n' || character == U'\r') {
            letters.push_back({Letter::Kind::LineBreak});
        } else if (BREAKING_BLANKS.find(character) != BREAKING_BLANKS.npos) {
            letters.push_back({Letter::Kind::Blank, nullptr, blank});
        } else if (FIXED_BLANKS.find(character) != FIXED_BLANKS.npos) {
            letters.push_back({Letter::Kind::Solid, nullptr, blank});
        } else if (const BitmapChar* glyph = font.findChar(character)) {
            letters.push_back({Letter::Kind::Solid, glyph->texture ? glyph : nullptr, glyph->xAdvance});
        } else {
            Log::warning(fmt::format("The font {} lacks \"{}\" of \"{}\"", font.name(), utf8::encode(character), text));
        }
    }
    return letters;
}

Line withoutTrailingBlanks(Line line) {
    while (!line.empty() && line.back().kind == Letter::Kind::Blank) {
        line = line.first(line.size() - 1);
    }
    return line;
}

/// A line begins at its first letter that is no blank: the blanks after a break belong to none.
std::size_t afterBlanks(Line letters, std::size_t index) {
    while (index < letters.size() && letters[index].kind == Letter::Kind::Blank) {
        ++index;
    }
    return index;
}

// Fills each line and, when a letter passes the width, goes back to the start of its word. With
// width 10 and 3 for each letter and blank, "ab cd" overflows at c, since 9 + 3 > 10, and gives
// "ab" and "cd"; "abcd" has no earlier word to go back to, so it gives "abc" and "d" and sets
// breaksWord.
Arrangement wrap(Line letters, double width) {
    Arrangement result;
    std::size_t lineStart = 0;
    std::size_t wordStart = 0;
    std::size_t index = 0;
    double pen = 0;
    const auto endLine = [&](std::size_t end, std::size_t next) {
        result.lines.push_back(withoutTrailingBlanks(letters.subspan(lineStart, end - lineStart)));
        index = lineStart = wordStart = afterBlanks(letters, next);
        pen = 0;
    };
    while (index < letters.size()) {
        const Letter& letter = letters[index];
        // Reach counts rather than advance, so the spacing after a line's last glyph may pass the
        // edge. Blanks never overflow, as they are trimmed from the end.
        const bool overflows = letter.kind == Letter::Kind::Solid && pen + letter.reach() > width + SLACK;
        result.breaksWord = result.breaksWord || (overflows && wordStart == lineStart);
        if (letter.kind == Letter::Kind::LineBreak) {
            endLine(index, index + 1);
        } else if (overflows && index > lineStart) {
            const std::size_t end = wordStart > lineStart ? wordStart : index;
            endLine(end, end);
        } else {
            // A letter wider than the whole line is still placed when it stands first; otherwise
            // the loop would never move on.
            pen += letter.advance;
            ++index;
            wordStart = letter.kind == Letter::Kind::Blank ? index : wordStart;
        }
    }
    // A text that ends with a line break gets no empty line after it, and an empty text has no
    // lines.
    if (lineStart < letters.size()) {
        endLine(letters.size(), letters.size());
    }
    return result;
}

double widthOf(Line line) {
    double width = 0;
    for (const Letter& letter : line) {
        width += letter.advance;
    }
    return width;
}

double heightOf(const BitmapFont& font, std::size_t lineCount) {
    // Leading lies only between lines: 3 lines of height 10 with leading 2 take 3 * 12 - 2 = 34.
    return static_cast<double>(lineCount) * (font.lineHeight() + font.leading()) - font.leading();
}

/// How far alignment moves the text, in whole units so that glyphs at their native size stay sharp. Both kinds of
/// alignment run start, centre, end.
double alignedOffset(auto align, double spare) {
    // A spare of 7 gives 0, 3 or 7 for start, centre and end.
    return std::floor(spare * static_cast<int>(align) / 2 + SLACK);
}

}

void BitmapText::construct() {
    Sprite::construct();
    build();
}

void BitmapText::setText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        removeAndDisposeChildren();
        build();
    }
}

void BitmapText::build() {
    const BitmapFont& font = *_font;
    const std::vector<Letter> letters = lettersOf(font, _text);
    const auto scale = [&] { return _fittedSize / std::max(font.size(), 1.0); };
    const auto tooTall = [&](std::size_t lines) { return heightOf(font, lines) * scale() > _style.box.height + SLACK; };

    _fittedSize = std::min(_style.size.value_or(font.size()), LARGEST_SIZE);
    // Dividing the box by the scale brings it into the letters' units: at half the native size, a
    // box of 100 holds 200.
    Arrangement text = wrap(letters, _style.box.width / scale());
    while (_style.autoScale && _fittedSize > SMALLEST_SIZE && (text.breaksWord || tooTall(text.lines.size()))) {
        // The size is tested before the step, so 3.5 can still become 2.5.
        --_fittedSize;
        text = wrap(letters, _style.box.width / scale());
    }
    // A single line counts as fitting even when it is too tall, and the loop below never drops the
    // last one.
    _fits = !text.breaksWord && (text.lines.size() == 1 || !tooTall(text.lines.size()));
    while (text.lines.size() > 1 && tooTall(text.lines.size())) {
        text.lines.pop_back();
    }
    _numLines = static_cast<int>(text.lines.size());

    Point pen{0, alignedOffset(_style.vAlign, _style.box.height - heightOf(font, text.lines.size()) * scale())};
    for (const Line& line : text.lines) {
        pen.x = alignedOffset(_style.hAlign, _style.box.width - widthOf(line) * scale());
        for (const Letter& letter : line) {
            if (letter.glyph) {
                addGlyph(*letter.glyph, pen, scale());
            }
            pen.x += letter.advance * scale();
        }
        pen.y += (font.lineHeight() + font.leading()) * scale();
    }
}

void BitmapText::addGlyph(const BitmapChar& glyph, Point pen, double scale) {
    const auto image = make<Image>(glyph.texture, _font->smoothing());
    image->setPosition(pen + Point{glyph.xOffset, glyph.yOffset} * scale);
    image->setScale(scale);
    image->setColor(_style.color);
    image->setAlpha(_style.alpha);
    addChild(image);
}

}
