#pragma once

#include "platform/files/ByteStream.h"
#include "platform/text/BitmapFont.h"

#include <map>
#include <string>
#include <vector>

namespace quarrow::inline ui {

/// One glyph of the font library: a region of its pack's atlas, and how it is placed.
struct BitmapFontCharSerializer {
    static BitmapFontCharSerializer fromByteArray(ByteReader& input);
    /// Warns of a number that does not fit its field.
    void toByteArray(ByteWriter& output) const;
    std::string toXML() const;
    BitmapChar toBitmapChar(const Texture& atlas) const;

    std::uint32_t id = 0;
    int x = 0;
    int y = 0;
    int xadvance = 0;
    int xoffset = 0;
    int yoffset = 0;
    int width = 0;
    int height = 0;
    /// Not stored.
    std::string letter{};
};

/// One record of the font library: a face at one size, in one pack.
struct BitmapFontSerializer {
    static BitmapFontSerializer fromByteArray(ByteReader& input);
    void toByteArray(ByteWriter& output) const;
    std::string toXML() const;
    Ref<BitmapFont> toBitmapFont(const Texture& atlas) const;

    std::string face;
    int size = 0;
    int lineHeight = 0;
    int leading = 0;
    std::string file{};
    std::vector<BitmapFontCharSerializer> chars{};
};

/// Font records by key: the pack id, "_" and the face.
using FontLibrary = std::map<std::string, BitmapFontSerializer>;

FontLibrary readFontLibrary(ByteView compressed);

}
