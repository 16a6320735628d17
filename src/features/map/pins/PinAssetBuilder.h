#pragma once

#include "platform/display/Image.h"

#include <map>

namespace quarrow::inline lumo {
class LoaderDisplayObject;
}

namespace quarrow::inline features {

class PictureAtlas;

/// The textures that all pins share, by keys such as "pin_star_cur_pressed", and the atlas of their portraits.
class PinAssetBuilder final : public Object {
public:
    /// Star pins are purple rather than green, from the next build on.
    bool isLegendary = false;
    bool ready = false;

    void build();
    void flush();
    Ref<Texture> texture(const std::string& key) const { return _textures.at(key); }

    /// An image of the holder's picture in that box, which spins until the picture has loaded.
    Ref<Image> adjust(const Ref<LoaderDisplayObject>& picture, const Rect& box, double spinOffset = 0);
    Ref<Texture> adress(const Ref<Image>& picture);
    /// A picture of the object at its present scale.
    static Ref<Texture> draw(DisplayObject& object, const std::optional<ColorTransform>& colors = {});
    static Ref<Image> createPortraitPlaceholder();

private:
    void construct() override;

    Ref<PictureAtlas> _avatars;
    std::map<std::string, Ref<Texture>> _textures;
};

}
