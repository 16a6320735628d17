/*
 * Credits freeze seconds without waiting for a tap or the animation, then shows the amount as a
 * text that flies to a shared target. The credit hangs on the wiring, the text on the arrival on
 * stage, and its flight on the intro's half-way call.
 */
#include "features/board/pickups/DooberTime.h"

#include "domain/analytics/LogEvent.h"
#include "features/board/GridAssetProvider.h"
#include "platform/core/Runtime.h"
#include "platform/display/DisplayEvent.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/FxParts.h"
#include "ui/effects/boosters/FreezeFx.h"
#include "ui/effects/pickups/TextUpFx.h"

#include <utility>

namespace quarrow::inline features {

namespace {

constexpr Rgb ICE = 0xABFAF7;

struct FlightTarget {
    Point point{-100, -100};
};

}

// One point shared by all pick-ups and read when the flight starts, so a change before the
// half-way call still counts. Until it is set, the texts head for (-100, -100).
Point& DooberTime::target() {
    return Runtime::get<FlightTarget>().point;
}

void DooberTime::construct() {
    BaseDoober::construct();
    once(DisplayEvent::ADDED_TO_STAGE, this, &DooberTime::showAmount);
}

void DooberTime::wire(Wiring& wiring) {
    BaseDoober::wire(wiring);
    wiring.postConstruct(&DooberTime::consume);
}

Ref<Sprite> DooberTime::createContent(int sizeClass, int /*kind*/) {
    return GridAssetProvider::createTimeDooberSprite(sizeClass);
}

void DooberTime::consume() {
    // The flag is set before the credit, so a second call adds nothing.
    if (!std::exchange(_consumed, true)) {
        _sessionModel->addFreezeTime(value(), false);
        _dispatcher->bubble(LogEvent::END_GRID_INC_BONUS_TIME_USED);
    }
}

void DooberTime::showAmount() {
    const auto burst = parent()->addChild(make<FreezeFx>());
    burst->setPosition(bounds().center());
    burst->setTouchable(false);
    _amount = FxParts::sceneRoot(this)->addChild(
        FxParts::valueText(std::to_string(value()), ICE, FxParts::globalCenter(this)));
    _amount->setAlpha(0);
    _amount->setTouchable(false);
}

void DooberTime::onHalfIntro() {
    // The text exists once the pick-up has been on the stage; before that there is nothing to fly.
    if (_amount) {
        make<TextUpFx>(_amount, Callback<>{this, &DooberTime::removeAmount},
                       TextUpOptions{.yDelta = 40,
                                     .bounceDelta = 5,
                                     .stayDelay = 0.5,
                                     .disappearCallback = {this, &DooberTime::shrink},
                                     .target = target()});
    }
}

void DooberTime::shrink() {
    tween(_content).to(prop::scale, 0.1).to(prop::alpha, 0).over(0.2).ease(Ease::CubicInOut);
}

void DooberTime::removeAmount() {
    // The field is emptied first, so the end of the flight and dispose() can both come here.
    if (const auto amount = std::exchange(_amount, nullptr)) {
        amount->removeAndDispose();
    }
}

void DooberTime::dispose() {
    // The text hangs on the scene root, not on this sprite, and has to be removed separately.
    removeAmount();
    BaseDoober::dispose();
}

}
