/*
 * Draws each character of some fonts as a small picture, packs the pictures onto one sheet and
 * writes a binary record per font that says where each glyph lies and how to set it. Pictures are
 * collected font by font in the order of the glyphs, and the packed regions come back in that
 * order, which is how the records find their places. The drawing runs only when the recipe is
 * cooked.
 */
#include "pack/output/GlyphSheet.h"

#include "pack/draw/Codecs.h"
#include "pack/output/Page.h"

#include <cmath>
#include <fmt/format.h>
#include <glib.h>

namespace quarrow::pack {
namespace {

// The glyph count is stored in a single byte.
constexpr std::size_t MOST_GLYPHS = 255;
constexpr int LARGEST_METRIC = 127;
constexpr int LONGEST_SIDE = 2048;
// Beyond Latin-1: the quotes and dashes of the seven languages, the Dutch ĳ, and the euro.
constexpr std::u32string_view TYPOGRAPHIC = U"ŒœŸĲĳ‘’‚“”„‹›…–—•€";

struct Glyph {
    char32_t code = 0;
    int advance = 0;
    int xOffset = 0;
    int yOffset = 0;
};

std::string utf8(char32_t code) {
    // GLib writes up to six bytes and no terminator, so the text is built from the length it
    // returns.
    char bytes[6];
    return {bytes, static_cast<std::size_t>(g_unichar_to_utf8(code, bytes))};
}

int lineHeightOf(const Node& font) {
    return static_cast<int>(std::lround(font.number("size") * font.number("line", 1)));
}

// Stores the value as one signed byte. Offsets may be negative, as when a glow reaches left of the
// starting point.
void appendMetric(Bytes& record, const Node& font, int value) {
    if (std::abs(value) > LARGEST_METRIC) {
        font.fail(fmt::format("{} is too large: no measure may exceed {} pixels", faceOf(font), LARGEST_METRIC));
    }
    record += static_cast<char>(value);
}

/// Draws the glyph so that capitals sit in the middle of the line. None if the typeface lacks it.
std::optional<std::pair<Glyph, Image>> drawGlyph(const Studio& studio, const Node& font, char32_t code) {
    const std::string text = utf8(code);
    const auto outline = studio.typesetter().set({text, font.get("font")});
    if (!outline.complete) {
        return std::nullopt;
    }

    const double size = font.number("size"), spacing = font.number("spacing", 0) * size;
    const int margin = static_cast<int>(std::ceil(size * 0.6)) + 4, lineHeight = lineHeightOf(font);
    Node label{"label", {}, {}, {}, font.where};
    for (const auto& [name, value] : font.attributes) {
        if (isAmong(name, "font size fill outline thickness drop shadow glow")) {
            label.set(name, value);
        }
    }
    label.set("text", text);
    label.set("align", "left");
    // Half of the spacing goes before the glyph and half after it: size 20 and spacing 0.1 shift
    // it by 1 pixel and add 2 to the advance.
    label.set("x", numberText(margin + spacing / 2));
    label.set("y", numberText(margin + lineHeight / 2.0));

    Node canvas{"font", {}, {label}, {}, font.where};
    canvas.set("size", fmt::format("{}x{}", 2 * margin + std::ceil(outline.width * size), 2 * margin + lineHeight));
    const Image image = studio.draw(canvas);
    // The clear margin also keeps the game's one-pixel correction of a "bdcs_wk_20" glyph off its neighbours.
    const Box ink = image.inkBounds(1), region = ink.empty() ? Box{margin, margin, 1, 1} : ink;
    const int advance = static_cast<int>(std::lround(outline.width * size + spacing));
    // Offsets count from the starting point and the top of the line, hence without the margin: ink
    // that begins at x = 18 with a margin of 16 has offset 2.
    return std::pair(Glyph{code, advance, region.x - margin, region.y - margin}, image.cropped(region));
}

void appendGlyph(Bytes& record, const Node& font, const Glyph& glyph, const Box& region) {
    appendBigEndian(record, glyph.code, 4);
    for (const int position : {region.x, region.y}) {
        // The sheet itself lands at `ORIGIN` in the pack's atlas, so x = 10 on the sheet is stored
        // as 11.
        appendBigEndian(record, static_cast<std::uint32_t>(position + Page::ORIGIN), 2);
    }
    for (const int metric : {glyph.advance, glyph.xOffset, glyph.yOffset, region.width, region.height}) {
        appendMetric(record, font, metric);
    }
}

Bytes drawSheet(const Studio& studio, const std::vector<Node>& fonts) {
    std::vector<std::vector<Glyph>> glyphs(fonts.size());
    std::vector<Image> images;
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        for (const char32_t code : charactersOf(fonts[i])) {
            if (auto drawn = blaming(fonts[i].where, [&] { return drawGlyph(studio, fonts[i], code); })) {
                glyphs[i].push_back(drawn->first);
                images.push_back(std::move(drawn->second));
            }
        }
        if (glyphs[i].size() > MOST_GLYPHS) {
            fonts[i].fail(fmt::format("has more than {} glyphs", MOST_GLYPHS));
        }
    }

    // All fonts share this page, so an overflow is reported at the first font; `fonts` must not be
    // empty.
    const Page page = blaming(fonts.front().where, [&] { return Page::pack(images, LONGEST_SIDE); });
    std::vector<Bytes> pieces{encodeAtf(page.image)};
    auto region = page.regions.begin();
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        Bytes& record = pieces.emplace_back(1, static_cast<char>(glyphs[i].size()));
        for (const Glyph& glyph : glyphs[i]) {
            appendGlyph(record, fonts[i], glyph, *region++);
        }
    }
    return bundle(pieces);
}

}

std::u32string charactersOf(const Node& font) {
    std::u32string characters;
    if (const std::string* chosen = font.find("glyphs")) {
        // Keeps the given order and any repetition; the text must be valid UTF-8.
        for (const char* at = chosen->c_str(); *at; at = g_utf8_next_char(at)) {
            characters += static_cast<char32_t>(g_utf8_get_char(at));
        }
        return characters;
    }
    constexpr char32_t SOFT_HYPHEN = 0xAD;
    // Skips the control characters. This gives 95 + 95 characters, and the 18 typographic ones
    // make 208, below the limit of a sheet.
    for (char32_t code = ' '; code <= 0xFF; ++code) {
        if (code < 0x7F || (code >= 0xA0 && code != SOFT_HYPHEN)) {
            characters += code;
        }
    }
    return characters.append(TYPOGRAPHIC);
}

std::string faceOf(const Node& font) {
    return font.flag("unsized") ? font.get("name") : font.get("name") + "_" + font.get("size");
}

RecipePtr glyphSheet(const Studio& studio, std::vector<Node> fonts) {
    std::string key = "glyphs 2 " + studio.edition();
    for (const Node& font : fonts) {
        key += font.fingerprint();
    }
    // The recipe owns its fonts but only refers to the studio, which must outlive it. The key is
    // complete before the fonts are moved away.
    return costlyRecipe(key, {}, [&studio, fonts = std::move(fonts)](const auto&) { return drawSheet(studio, fonts); });
}

Bytes fontRecordHead(const Node& font, const std::string& pageFile) {
    Bytes head = lengthPrefixed(faceOf(font));
    for (const int metric : {static_cast<int>(font.number("size")), lineHeightOf(font), 0}) {
        appendMetric(head, font, metric);
    }
    return head + lengthPrefixed(pageFile);
}

Bytes lengthPrefixed(const std::string& text) {
    Bytes out;
    // Counts bytes, not characters, and adds no terminator: "bdcs_wk_20" is preceded by 0 and 10.
    appendBigEndian(out, static_cast<std::uint32_t>(text.size()), 2);
    return out + text;
}

}
