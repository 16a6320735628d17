/*
 * Builds the textures, images and labels that effects are put together from, and finds their place
 * on the stage. A name that has no texture gives an empty one, so the code that builds on it needs
 * no null check.
 */
#include "ui/effects/FxParts.h"

#include "lumo/display/Coordinates.h"
#include "platform/display/Stage.h"
#include "ui/resources/FontDefs.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"

namespace quarrow::inline ui {
namespace {

constexpr Size VALUE_BOX{100, 30};

}

Ref<Texture> FxParts::texture(std::string_view name) {
    const Ref<Texture> found = ResX::instance().getTexture(name);
    return found ? found : ResX::createEmptyTexture();
}

Ref<Image> FxParts::image(std::string_view textureName) {
    return make<Image>(texture(textureName));
}

Ref<Image> FxParts::centeredImage(std::string_view textureName) {
    Ref<Image> result = image(textureName);
    result->centerPivot();
    return result;
}

Ref<Image> FxParts::roundImage(const Ref<Texture>& texture) {
    auto result = make<Image>(texture);
    // Half the width serves for both axes, so a 40 by 60 texture turns about (20, 20).
    result->setPivot(texture->width() / 2, texture->width() / 2);
    return result;
}

void FxParts::showTexture(Image& image, const Ref<Texture>& texture) {
    image.setTexture(texture);
    image.readjustSize();
}

Ref<Sprite> FxParts::sceneRoot(const Ref<DisplayObject>& object) {
    Ref<Sprite> root = object->parent();
    // Ends one step below the stage, or at the topmost ancestor of a tree that is not on one. The
    // object itself needs a parent.
    while (root->parent() && !root->parent().is<Stage>()) {
        root = root->parent();
    }
    return root;
}

Point FxParts::globalCenter(const Ref<DisplayObject>& object) {
    Point center{object->width() / 2, object->height() / 2};
    Coordinates::globalize(object, center);
    return center;
}

Ref<Sprite> FxParts::valueText(std::string_view text, Rgb color, Point center) {
    Ref<Sprite> result = Text::create(FontDefs::toFontName(FontDefs::BDCS_WLB) + "_20",
                                      {center.x, center.y, VALUE_BOX.width, VALUE_BOX.height}, text, {.color = color});
    // The box was placed with its corner at the point; this pivot moves it back by (50, 15), onto
    // its middle.
    result->setPivot(VALUE_BOX.width / 2, VALUE_BOX.height / 2);
    result->setTouchable(false);
    return result;
}

}
