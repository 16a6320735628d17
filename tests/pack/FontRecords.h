#pragma once

#include "platform/core/Geometry.h"
#include "platform/files/ByteStream.h"
#include "platform/files/Compression.h"

#include <map>

namespace quarrow::inline tests {

/// A record of the font library, read independently of both the tool and the game.
struct StoredFont {
    struct Glyph {
        Rect region;
        Point offset;
        int advance = 0;
    };

    std::string face;
    int size = 0;
    int lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;
};

inline std::map<std::string, StoredFont> readStoredFonts(ByteView library) {
    const Bytes stream = zlibDecompress(library);
    ByteReader in(stream);
    // Small metrics are stored as signed bytes.
    const auto small = [&]() -> int { return in.read<std::int8_t>(); };
    std::map<std::string, StoredFont> fonts;
    while (in.remaining() > 0) {
        StoredFont& font = fonts[in.readText()];
        font = {in.readText(), small(), small(), {}};
        small();       // The leading.
        in.readText(); // The page's file.
        for (int left = in.read<std::uint8_t>(); left > 0; --left) {
            auto& glyph = font.glyphs[in.read<std::uint32_t>()];
            glyph.region.x = in.read<std::int16_t>();
            glyph.region.y = in.read<std::int16_t>();
            glyph.advance = small();
            glyph.offset.x = small();
            glyph.offset.y = small();
            glyph.region.width = small();
            glyph.region.height = small();
        }
    }
    return fonts;
}

}
