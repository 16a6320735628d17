/*
 * Sparkles and a burst are placed in the container over the pick-up, while the gained value rises
 * as a label on the scene root and flies to a target. The label's tweens and the hiding of the
 * pick-up are queued on this timeline.
 */
#include "ui/effects/pickups/DooberFx.h"

#include "platform/tween/Tweens.h"
#include "ui/effects/FxParts.h"
#include "ui/effects/pickups/DooberConsumeFx.h"
#include "ui/effects/pickups/HighlightFx.h"

namespace quarrow::inline ui {
namespace {

constexpr double SPARKLE_DELAY = 2;
constexpr Rgb GAIN_COLOR = 0x77FA7A;
constexpr double GAIN_RISE = 41;

}

// Only positions are added up, so the result fits a parent that sits unscaled and unrotated in the
// container.
Point DooberFx::placeInContainer(double shareOfWidth) const {
    return _doober->position() + _doober->parent()->position() +
           Point{_doober->width() * shareOfWidth, _doober->height() / 2};
}

void DooberFx::dooberAppears() {
    _doober->setVisible(true);
    _container->addChild(make<HighlightFx>(_doober->width() / 10, SPARKLE_DELAY))->setPosition(placeInContainer(0.7));
}

void DooberFx::dooberDpConsumed(int dp, Point globalTarget) {
    _doober->setVisible(true);
    _doober->setTouchable(false);
    _container->addChild(make<DooberConsumeFx>())->setPosition(placeInContainer(0.5));

    const auto text = FxParts::valueText("+" + std::to_string(dp), GAIN_COLOR, FxParts::globalCenter(_doober));
    FxParts::sceneRoot(_doober)->addChild(text)->setAlpha(0);
    append(tween(text).to(prop::alpha, 1).by(prop::y, -GAIN_RISE).over(0.15).ease(Ease::CubicInOut));
    // The capture copies a weak reference, so the lambda does not keep alive a pick-up that may
    // own this timeline.
    call({_doober, [doober = _doober] { doober->setVisible(false); }});
    append(tween(text).to(prop::alpha, 0).moveTo(globalTarget).over(0.2), 0.3);
    call({text, &Sprite::removeFromParent});
}

}
