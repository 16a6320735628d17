#pragma once

#include "platform/display/Texture.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quarrow::inline platform {

/// One texture that holds many named pictures.
class TextureAtlas : public Object {
public:
    explicit TextureAtlas(const Ref<Texture>& texture) : _texture(texture) {}
    /// Reads a sub-texture list: a root element with one `SubTexture` child a picture, which has `name`, `x`, `y`,
    /// `width`, `height` and, if it was trimmed, `frameX`, `frameY`, `frameWidth`, `frameHeight`, all in pixels.
    /// Throws when the text is not XML.
    TextureAtlas(const Ref<Texture>& texture, std::string_view xml);

    void addRegion(std::string name, const Rect& area, const std::optional<Rect>& frame = std::nullopt);

    /// The whole picture.
    Ref<Texture> texture() const { return _texture; }
    /// The same object each time; empty when the atlas has no such picture.
    Ref<Texture> find(std::string_view name) const;
    /// In alphabetical order.
    std::vector<std::string> names(std::string_view prefix = {}) const;

    /// Disposes of the texture too.
    void dispose() override;

private:
    Ref<Texture> _texture;
    std::map<std::string, Ref<Texture>, std::less<>> _regions;
};

}
