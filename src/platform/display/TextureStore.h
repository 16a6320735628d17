#pragma once

#include "platform/display/TextureAtlas.h"

namespace quarrow::inline platform {

/// Textures and atlases by name. Adding under a name that is taken replaces the entry; look-ups give an empty
/// reference when they find nothing.
class TextureStore {
public:
    void addTexture(const std::string& name, const Ref<Texture>& texture) { _textures[name] = texture; }
    bool hasOwnTexture(const std::string& name) const { return _textures.contains(name); }
    /// Drops a stand-alone texture from the store without disposing of it.
    Ref<Texture> takeTexture(const std::string& name);
    /// The stand-alone texture of that name, or else the picture in the first atlas, by name, that has one.
    Ref<Texture> texture(const std::string& name) const;
    /// Empty for a texture that the store does not hold. Slow: for diagnostics.
    std::string nameOf(const Ref<Texture>& texture) const;

    void addAtlas(const std::string& name, const Ref<TextureAtlas>& atlas) { _atlases[name] = atlas; }
    /// Disposes of the atlas and its texture.
    void removeAtlas(const std::string& name);
    /// Drops an atlas from the store without disposing of it.
    Ref<TextureAtlas> takeAtlas(const std::string& name);
    Ref<TextureAtlas> atlas(const std::string& name) const;
    std::vector<std::string> atlasNames() const;

private:
    std::map<std::string, Ref<Texture>> _textures;
    std::map<std::string, Ref<TextureAtlas>> _atlases;
};

}
