#pragma once

#include "pack/draw/Studio.h"

namespace quarrow::pack {

/// The name under which the game asks for a bitmap font: "bdcs_wk_20", or the name alone if the size is part of it.
std::string faceOf(const Node& font);

/// The characters that a font or a face is drawn with: its `glyphs`, or by default Latin-1 and the punctuation of the
/// game's languages. Those that its typeface lacks are left out of the atlas.
std::u32string charactersOf(const Node& font);

/// The glyphs of some bitmap fonts on one picture, for the top left corner of a pack's atlas. Since their places do
/// not depend on the pack's textures, redrawing a texture leaves the built-in font library alone.
///
/// Each of `fonts` is a `<font>` of one size, merged with its `<face>`. The result is a bundle: the picture, then for
/// each font its record in the library's format, from the glyph count on.
RecipePtr glyphSheet(const Studio& studio, std::vector<Node> fonts);

/// The start of a font's record, up to the glyph count.
Bytes fontRecordHead(const Node& font, const std::string& pageFile);

/// A text as the font library stores it.
Bytes lengthPrefixed(const std::string& text);

}
