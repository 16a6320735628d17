/*
 * Looks up glyphs by character within a font, and fonts by name in a registry whose keys are
 * lower-cased on both adding and finding.
 */
#include "platform/text/BitmapFont.h"

#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"

namespace quarrow::inline platform {

const BitmapChar* BitmapFont::findChar(char32_t character) const {
    const auto found = _chars.find(character);
    return found == _chars.end() ? nullptr : &found->second;
}

BitmapFontRegistry& BitmapFontRegistry::instance() {
    return Runtime::get<BitmapFontRegistry>();
}

void BitmapFontRegistry::add(const Ref<BitmapFont>& font) {
    _fonts[asciiLower(font->name())] = font;
}

void BitmapFontRegistry::remove(const Ref<BitmapFont>& font) {
    // Compares the font itself, not its name, so a newer font under the same key stays.
    std::erase_if(_fonts, [&](const auto& entry) { return entry.second == font; });
}

Ref<BitmapFont> BitmapFontRegistry::find(std::string_view name) const {
    const auto found = _fonts.find(asciiLower(name));
    return found == _fonts.end() ? nullptr : found->second;
}

std::vector<std::string> BitmapFontRegistry::names() const {
    std::vector<std::string> names;
    names.reserve(_fonts.size());
    for (const auto& [key, font] : _fonts) {
        // Gives the name as the font spells it, though the order follows the lower-cased keys.
        names.push_back(font->name());
    }
    return names;
}

}
