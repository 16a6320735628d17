/*
 * Two masks of the same shape drive the crack effect. One is the cloud laid over the grid; the
 * other masks the container that holds cloud and cracks, and its growth from the centre uncovers
 * them. setPos moves the container alone, while trigger starts the fades and the growth together.
 */
#include "features/board/effects/GpuGridCrack.h"

#include "features/board/effects/GpuGridShine.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/FxParts.h"

#include <cmath>

namespace quarrow::inline features {

namespace {

constexpr double START_SHARE = 0.1;

auto step(const Ref<Image>& image, double seconds) {
    return tween(image).over(seconds * GpuGridCrack::CRACK_DURATION).ease(Ease::CubicInOut);
}

}

GpuGridCrack::GpuGridCrack(int sizeClass, const Ref<DisplayObject>& content, double offset)
    : _overlay(GpuGridShine::createGridMask(sizeClass, content, offset)),
      _shape(GpuGridShine::createGridMask(sizeClass, content, offset)) {}

void GpuGridCrack::construct() {
    Sprite::construct();
    _masked = addChild(make<Sprite>());
    _masked->addChild(_overlay);
    // This picture stays once it is uncovered, while its twin above only flashes: up in 0.3 s,
    // back to nothing in 0.2 s.
    _masked->addChild(FxParts::image("cracks_15"));
    _crack = _masked->addChild(FxParts::image("cracks_15"));
    _masked->setMask(_shape);
}

void GpuGridCrack::setPos(double x, double y) {
    _masked->setPosition(std::ceil(x), std::ceil(y));
}

void GpuGridCrack::trigger() {
    _overlay->setAlpha(0);
    _crack->setAlpha(0);
    make<Timeline>()
        ->append(step(_overlay, 0.25).to(prop::alpha, 1), 0.25)
        .append(step(_overlay, 0.2).to(prop::alpha, 0.5), 0.1);
    step(_shape, 0.5)
        .fromTo(prop::scaleX, START_SHARE * _overlay->scaleX(), _overlay->scaleX())
        .fromTo(prop::scaleY, START_SHARE * _overlay->scaleY(), _overlay->scaleY())
        .onUpdate({this, &GpuGridCrack::centerShape});
    centerShape();
    make<Timeline>()->append(step(_crack, 0.3).to(prop::alpha, 1)).append(step(_crack, 0.2).to(prop::alpha, 0));
}

// Scaling leaves the mask's corner in place, so each update has to centre it again: 40 wide under
// an overlay of 400, it stands at 180.
void GpuGridCrack::centerShape() {
    _shape->setPosition((_overlay->width() - _shape->width()) / 2, (_overlay->height() - _shape->height()) / 2);
}

void GpuGridCrack::dispose() {
    removeFromParent();
    Sprite::dispose();
}

}
