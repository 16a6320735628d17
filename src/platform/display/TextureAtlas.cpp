/*
 * Cuts one texture into named regions and keeps them in a sorted map, which serves look-ups and
 * prefix searches. Pixel values from the list are turned into texture units on the way in.
 */
#include "platform/display/TextureAtlas.h"

#include "platform/core/Numbers.h"

#include <pugixml.hpp>

namespace quarrow::inline platform {

TextureAtlas::TextureAtlas(const Ref<Texture>& texture, std::string_view xml) : _texture(texture) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        throw std::runtime_error(std::string("Invalid sub-texture list: ") + result.description());
    }

    for (const pugi::xml_node entry : document.document_element().children("SubTexture")) {
        // A missing or unreadable attribute counts as 0. At scale 2, 64 pixels become 32 units.
        const auto length = [&](const char* attribute) {
            return parseNumber(entry.attribute(attribute).value()).value_or(0) / texture->scale();
        };
        const Rect frame{length("frameX"), length("frameY"), length("frameWidth"), length("frameHeight")};
        addRegion(entry.attribute("name").value(), {length("x"), length("y"), length("width"), length("height")},
                  frame.empty() ? std::nullopt : std::optional(frame));
    }
}

void TextureAtlas::addRegion(std::string name, const Rect& area, const std::optional<Rect>& frame) {
    // A repeated name replaces the earlier picture; references already handed out keep the old
    // one.
    _regions.insert_or_assign(std::move(name), _texture->region(area, frame));
}

Ref<Texture> TextureAtlas::find(std::string_view name) const {
    const auto found = _regions.find(name);
    return found == _regions.end() ? nullptr : found->second;
}

std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
    std::vector<std::string> names;
    // Names with a common prefix lie together in the sorted map, so the walk can end at the first
    // mismatch. An empty prefix matches all of them.
    for (auto next = _regions.lower_bound(prefix); next != _regions.end() && next->first.starts_with(prefix); ++next) {
        names.push_back(next->first);
    }
    return names;
}

void TextureAtlas::dispose() {
    _regions.clear();
    _texture->dispose();
    Object::dispose();
}

}
