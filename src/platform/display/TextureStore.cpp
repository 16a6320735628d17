/*
 * Keeps stand-alone textures and atlases in two separate maps, so one name may occur in both.
 * Picture look-ups try the first map, then go through the atlases in name order.
 */
#include "platform/display/TextureStore.h"

namespace quarrow::inline platform {

Ref<Texture> TextureStore::takeTexture(const std::string& name) {
    const auto entry = _textures.extract(name);
    // The extracted node is empty for an unknown name, so it must be tested before it is read.
    return entry ? entry.mapped() : nullptr;
}

Ref<Texture> TextureStore::texture(const std::string& name) const {
    if (const auto own = _textures.find(name); own != _textures.end()) {
        return own->second;
    }
    for (const auto& [atlasName, atlas] : _atlases) {
        if (auto picture = atlas->find(name)) {
            return picture;
        }
    }
    return nullptr;
}

std::string TextureStore::nameOf(const Ref<Texture>& texture) const {
    for (const auto& [name, own] : _textures) {
        if (own == texture) {
            return name;
        }
    }
    // Relies on an atlas returning the same region object for a name each time. The result does
    // not tell which atlas it was.
    for (const auto& [atlasName, atlas] : _atlases) {
        for (const std::string& name : atlas->names()) {
            if (atlas->find(name) == texture) {
                return name;
            }
        }
    }
    return {};
}

void TextureStore::removeAtlas(const std::string& name) {
    // The entry leaves the map before disposal, and the node holds the atlas until that is done.
    if (const auto entry = _atlases.extract(name)) {
        entry.mapped()->dispose();
    }
}

Ref<TextureAtlas> TextureStore::takeAtlas(const std::string& name) {
    const auto entry = _atlases.extract(name);
    return entry ? entry.mapped() : nullptr;
}

Ref<TextureAtlas> TextureStore::atlas(const std::string& name) const {
    const auto found = _atlases.find(name);
    return found == _atlases.end() ? nullptr : found->second;
}

std::vector<std::string> TextureStore::atlasNames() const {
    std::vector<std::string> names;
    names.reserve(_atlases.size());
    for (const auto& [name, atlas] : _atlases) {
        names.push_back(name);
    }
    return names;
}

}
