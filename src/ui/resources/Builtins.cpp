/*
 * Puts files that are built into the program where lookups by name find them: outline fonts go
 * into the font registry, and the asset library is pushed onto Classes.
 */
#include "ui/resources/Builtins.h"

#include "builtin/BuiltinAssets.h"
#include "lumo/loader/Classes.h"
#include "platform/library/AssetLibrary.h"
#include "platform/text/FontRegistry.h"

namespace quarrow::inline ui {
namespace {

/// In ems. Without it the capitals touch the top of every field.
constexpr double CARTOON_BASELINE_SHIFT = 0.15;

}

// The aliases, the default family and the shift need the faces that add() returns, so the fonts
// are added first.
void registerBuiltinFonts() {
    FontRegistry& fonts = FontRegistry::instance();
    fonts.add(builtinAsset("fonts/LondrinaSolid.ttf"));
    const FontFace cartoon = fonts.add(builtinAsset("fonts/LuckiestGuy.ttf"));
    const FontFace text = fonts.add(builtinAsset("fonts/FiraSans-Regular.ttf"));
    const FontFace boldText = fonts.add(builtinAsset("fonts/FiraSans-Bold.ttf"));

    fonts.addAlias("BD Cartoon Shout", cartoon);
    fonts.addAlias("BD Cartoon Shout Mod2c Regular", cartoon);
    fonts.addAlias("Trebuchet MS", text);
    fonts.addAlias("Trebuchet MS Bold", boldText);
    fonts.setDefaultFamily(text.family);
    fonts.setBaselineShift(cartoon.family, CARTOON_BASELINE_SHIFT);
}

void registerBuiltinLibrary() {
    const ByteView file = builtinAsset("assets.qlib");
    // Copies the file, so the library has bytes of its own.
    Classes::pushLoaderInfo(make<AssetLibrary>(Bytes(file.begin(), file.end())));
}

}
