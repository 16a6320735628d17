/*
 * Turns the packed font library into records, and each record into a bitmap font that draws from
 * its pack's atlas; records can also be written back as binary or as XML. Reading inflates the
 * whole library first, then takes a key and a record in turn until the stream is used up. Nothing
 * in the stream marks the fields, so the reading and the writing methods must keep the same order
 * and widths.
 */
#include "ui/resources/BitmapFontSerializer.h"

#include "lumo/errors/Warning.h"
#include "platform/core/Strings.h"
#include "platform/display/Texture.h"
#include "platform/files/Compression.h"

#include <fmt/format.h>

#include <algorithm>

namespace quarrow::inline ui {
namespace {

// The largest values that the signed two-byte and one-byte fields of a glyph can hold.
constexpr int MAX_COORDINATE = 32767;
constexpr int MAX_METRIC = 127;

/// The one glyph whose region is stored a row short at the top.
constexpr std::string_view CORRECTED_FACE = "bdcs_wk_20";
constexpr std::uint32_t CORRECTED_GLYPH = 'e';

// The ampersand has to be replaced first: done last, it would turn a fresh "&lt;" into "&amp;lt;".
std::string escaped(std::string_view text) {
    return replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

}

// A braced list is evaluated from left to right, so the order of these lines is the order of the
// fields in the stream.
BitmapFontCharSerializer BitmapFontCharSerializer::fromByteArray(ByteReader& input) {
    return {.id = input.read<std::uint32_t>(),
            .x = input.read<std::int16_t>(),
            .y = input.read<std::int16_t>(),
            .xadvance = input.read<std::int8_t>(),
            .xoffset = input.read<std::int8_t>(),
            .yoffset = input.read<std::int8_t>(),
            .width = input.read<std::int8_t>(),
            .height = input.read<std::int8_t>()};
}

void BitmapFontCharSerializer::toByteArray(ByteWriter& output) const {
    // Advance and offsets may be negative, so their absolute values are compared. This only warns;
    // the glyph is written all the same.
    if (std::max(x, y) > MAX_COORDINATE ||
        std::max({std::abs(xadvance), std::abs(xoffset), std::abs(yoffset), width, height}) > MAX_METRIC) {
        warning("binary overflow " + toXML());
    }
    output.write<std::uint32_t>(id);
    output.write<std::int16_t>(x);
    output.write<std::int16_t>(y);
    for (const int metric : {xadvance, xoffset, yoffset, width, height}) {
        output.write<std::int8_t>(metric);
    }
}

std::string BitmapFontCharSerializer::toXML() const {
    return fmt::format(R"(<char id="{}" x="{}" y="{}" xadvance="{}" xoffset="{}" yoffset="{}" width="{}" height="{}" )"
                       R"(page="0" chnl="0" letter="{}"/>)",
                       id, x, y, xadvance, xoffset, yoffset, width, height, escaped(letter));
}

BitmapChar BitmapFontCharSerializer::toBitmapChar(const Texture& atlas) const {
    return {.texture = atlas.region({double(x), double(y), double(width), double(height)}),
            .xOffset = double(xoffset),
            .yOffset = double(yoffset),
            .xAdvance = double(xadvance)};
}

BitmapFontSerializer BitmapFontSerializer::fromByteArray(ByteReader& input) {
    BitmapFontSerializer font{.face = input.readText(),
                              .size = input.read<std::int8_t>(),
                              .lineHeight = input.read<std::int8_t>(),
                              .leading = input.read<std::int8_t>(),
                              .file = input.readText()};
    // The count is one unsigned byte, so a record holds at most 255 glyphs.
    font.chars.resize(input.read<std::uint8_t>());
    for (BitmapFontCharSerializer& glyph : font.chars) {
        glyph = BitmapFontCharSerializer::fromByteArray(input);
        // Adds the missing row at the top and keeps the bottom edge: y 40 with height 12 becomes y
        // 39 with height 13, and both end at 52. The smaller yoffset makes up for the new row, so
        // the rest of the letter stays in place.
        if (glyph.id == CORRECTED_GLYPH && font.face == CORRECTED_FACE) {
            --glyph.y;
            --glyph.yoffset;
            ++glyph.height;
        }
    }
    return font;
}

void BitmapFontSerializer::toByteArray(ByteWriter& output) const {
    output.writeText(face);
    for (const int metric : {size, lineHeight, leading}) {
        output.write<std::int8_t>(metric);
    }
    output.writeText(file);
    output.write<std::uint8_t>(std::ssize(chars));
    for (const BitmapFontCharSerializer& glyph : chars) {
        glyph.toByteArray(output);
    }
}

std::string BitmapFontSerializer::toXML() const {
    std::string xml = fmt::format(R"(<font><info face="{}" size="{}" smooth="0"/>)"
                                  R"(<common lineHeight="{}" leading="{}" pages="1"/>)"
                                  R"(<pages><page id="0" file="{}"/></pages><chars count="{}">)",
                                  escaped(face), size, lineHeight, leading, escaped(file), chars.size());
    for (const BitmapFontCharSerializer& glyph : chars) {
        xml += glyph.toXML();
    }
    return xml + "</chars></font>";
}

// The texture must be the atlas of the pack that this record belongs to, because the glyph regions
// are coordinates within it.
Ref<BitmapFont> BitmapFontSerializer::toBitmapFont(const Texture& atlas) const {
    auto font = make<BitmapFont>(face, size, lineHeight, leading);
    for (const BitmapFontCharSerializer& glyph : chars) {
        font->addChar(glyph.id, glyph.toBitmapChar(atlas));
    }
    return font;
}

FontLibrary readFontLibrary(ByteView compressed) {
    const Bytes stream = zlibDecompress(compressed);
    ByteReader input(stream);
    FontLibrary library;
    while (input.remaining() > 0) {
        // The key needs a statement of its own: it precedes the record in the stream, but an
        // assignment evaluates its right side first. If a key occurs twice, the later record
        // stays.
        const std::string key = input.readText();
        library[key] = BitmapFontSerializer::fromByteArray(input);
    }
    return library;
}

}
