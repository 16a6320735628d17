/*
 * Makes the shapes and pictures that the grid effects share, and plays the shine itself.
 * createGridMask picks a frame picture by size class or fits one to some content, and draw turns
 * an object into a texture. The shine holds two such masks: one lights up whole, the other keeps a
 * slanted ray inside the shape. The end of the ray's run disposes of the sprite.
 */
#include "features/board/effects/GpuGridShine.h"

#include "lumo/errors/Error.h"
#include "platform/core/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/FxParts.h"

#include <algorithm>
#include <cmath>

namespace quarrow::inline features {

namespace {

constexpr double PEAK_ALPHA = 0.74;
/// The pixels to a unit of a drawn picture, which keep it sharp in a large window.
constexpr double DENSITY = 2;

const char* maskNameOf(int sizeClass) {
    switch (sizeClass) {
    case 5:
        return "grid_mask_05";
    case 10:
        return "grid_mask_10";
    case 15:
    case 20:
        return "grid_mask_15";
    default:
        throw Error("Invalid grid size: " + std::to_string(sizeClass));
    }
}

}

Ref<Image> GpuGridShine::createGridMask(int sizeClass, const Ref<DisplayObject>& content, double offset) {
    // CUSTOM_SIZE without content does not count as custom: it goes on to maskNameOf, which
    // throws.
    const bool custom = sizeClass == CUSTOM_SIZE && content;
    auto shape = FxParts::image(maskNameOf(custom ? 15 : sizeClass));
    if (custom) {
        shape->setSize(content->width() - 2 * offset, content->height() - 2 * offset);
    } else {
        shape->setScale(MASK_SCALE);
    }
    return shape;
}

Ref<Texture> GpuGridShine::draw(DisplayObject& object) {
    const Rect area = object.localBounds();
    // A mirrored object has a negative scale, but a bitmap needs positive sides. 100 units at a
    // scale of -1.5 take 300 pixels, and an empty object still gets 1.
    const Point scale = Point{std::abs(object.scaleX()), std::abs(object.scaleY())} * DENSITY;
    const auto bitmap =
        make<Bitmap>(std::max(1, ceilToInt(area.width * scale.x)), std::max(1, ceilToInt(area.height * scale.y)));
    // The bounds may start away from the origin, so their corner moves to 0, 0 before the scaling.
    bitmap->draw(object, Matrix::translation(-area.x, -area.y).then(Matrix::scaling(scale.x, scale.y)));
    return make<Texture>(bitmap, DENSITY);
}

Ref<Image> toPlacedImage(DisplayObject& part) {
    auto image = make<Image>(GpuGridShine::draw(part));
    image->setPosition(part.bounds().topLeft());
    return image;
}

void GpuGridShine::construct() {
    Sprite::construct();
    _masked = addChild(make<Sprite>());
    _masked->setMask(_shape);
    _ray = _masked->addChild(FxParts::image("ray_straight"));
    _ray->setRotation(Angle::fromDegrees(45));
    _ray->setX(-_ray->width());
    addChild(_shine)->setAlpha(0);
}

void GpuGridShine::setPos(double x, double y) {
    _shine->setPosition(std::ceil(x), std::ceil(y));
    _masked->setPosition(_shine->position());
}

void GpuGridShine::trigger() {
    // A beat is 0.25 s: the shape lights up from 0.25 to 0.5 s and is dark again at 0.75 s, while
    // the ray runs for the full 2 s.
    constexpr double BEAT = SHINE_DURATION / 8;
    _shine->setAlpha(0);
    tween(_ray)
        .to(prop::x, _shine->width() + 2 * _ray->height())
        .over(SHINE_DURATION)
        .onComplete({this, &GpuGridShine::dispose});
    make<Timeline>()
        ->append(tween(_shine).to(prop::alpha, PEAK_ALPHA).delay(BEAT).over(BEAT).ease(Ease::CubicInOut))
        .append(tween(_shine).to(prop::alpha, 0).over(BEAT).ease(Ease::CubicInOut));
}

void GpuGridShine::dispose() {
    removeFromParent();
    Sprite::dispose();
}

}
