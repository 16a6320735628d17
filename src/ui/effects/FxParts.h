#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <string_view>

/// The small pieces that effects are made of.
namespace quarrow::inline ui::FxParts {

/// A texture of the current packs. A missing one is reported, and shows nothing.
Ref<Texture> texture(std::string_view name);
Ref<Image> image(std::string_view textureName);
/// With its pivot at its centre.
Ref<Image> centeredImage(std::string_view textureName);
/// With its pivot at half its width on both axes.
Ref<Image> roundImage(const Ref<Texture>& texture);

/// Shows another texture, at that texture's size.
void showTexture(Image& image, const Ref<Texture>& texture);

/// The root of the object's tree, whose later children stand above all screens.
Ref<Sprite> sceneRoot(const Ref<DisplayObject>& object);
/// On the stage, counting the positions of its ancestors but not their scales.
Point globalCenter(const Ref<DisplayObject>& object);

/// A gain or a loss, such as "+12", centred on the point.
Ref<Sprite> valueText(std::string_view text, Rgb color, Point center);

}
