/*
 * Shows what a booster did, with pieces put into the button's parent or the scene root. The gained
 * time runs on this object's own timeline, whose steps carry a text and a trailing swirl upwards
 * and set off bursts on the way; the other effects do without that timeline. The pieces leave the
 * screen through their own callbacks, scripts or stop(), so the references kept here are weak.
 */
#include "ui/effects/boosters/BoosterViewFx.h"

#include "lumo/i18n/Translate.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/FxParts.h"
#include "ui/effects/boosters/FreezeFx.h"
#include "ui/effects/boosters/HurricaneFx.h"
#include "ui/effects/heart/HpFillFx.h"
#include "ui/resources/FontDefs.h"
#include "ui/resources/Text.h"

namespace quarrow::inline ui {
namespace {

constexpr int MESSAGE_FONT_SIZE = 13;
constexpr Rect MESSAGE_BOX{0, 0, 139, 64};
constexpr double SHIELD_FLIGHT_TIME = 0.2;
constexpr int REFILL_FRAMES = 42;
constexpr Rgb FROZEN_TIME_COLOR = 0xABFAF7;
/// The bursts along the text's way lie this many text heights, and this many frames, apart.
constexpr double BURST_SPACING = 3;
constexpr int BURST_INTERVAL = 6;

/// From the button to where the refill's sparks land.
Point refillOffset(int gridSize) {
    return gridSize <= 5 ? Point{340, -100} : gridSize <= 10 ? Point{280, -180} : Point{240, -240};
}

}

BoosterViewFx::BoosterViewFx(const Ref<DisplayObject>& button, double badgeWidth)
    : _button(button), _badgeWidth(badgeWidth) {}

double BoosterViewFx::centerX() const {
    // The badge is left out: a button at 100, 80 wide with a badge of 20, has its centre at 130.
    return _button->x() + (_button->width() - _badgeWidth) / 2;
}

void BoosterViewFx::displayFullHealth() {
    // The last message goes first, even when the button has no parent for a new one.
    if (_message) {
        _message->removeAndDispose();
    }
    if (!_button->parent()) {
        return;
    }
    const auto message = Text::autoSizeCreate(FontDefs::toFontName(FontDefs::BDCS_WKS), MESSAGE_FONT_SIZE, MESSAGE_BOX,
                                              _("Already at full health!"));
    _message = _button->parent()->addChild(message);
    message->setTouchable(false);
    message->setPosition(centerX() - message->width() / 2, _button->y());
    tween(message).fromTo(prop::alpha, 0, 1).over(0.3);
    // The message rises 50 in one second, then 15 more while it fades, and is disposed of after
    // 1.6 seconds. The fade-in above lasts 0.3, so it is over before the fade-out begins.
    make<Timeline>()
        ->append(tween(message).by(prop::y, -50).over(1))
        .append(tween(message).by(prop::y, -15).to(prop::alpha, 0).over(0.6).ease(Ease::CubicInOut))
        .call({message, &Sprite::removeAndDispose});
}

void BoosterViewFx::displayShieldFx(Point globalTargetPos) {
    const auto shield = _button->parent()->addChild(FxParts::image("ShieldFx"));
    shield->setPosition(_button->position());
    // Ends short of the target by two shield widths and one height: for (300, 200) and a 20 by 30
    // shield, at (260, 170).
    tween(shield)
        .moveTo(globalTargetPos - Point{2 * shield->width(), shield->height()})
        .over(SHIELD_FLIGHT_TIME)
        .ease(Ease::CubicInOut)
        .onComplete({shield, &Image::removeFromParent});
}

void BoosterViewFx::displayRefillFx(int gridSize) {
    const Point offset = refillOffset(gridSize);
    const auto sparks = _button->parent()->addChild(make<TimelineSprite>(REFILL_FRAMES, TimelineOptions{.once = true}));
    sparks->addFrameScript(REFILL_FRAMES - 1, {sparks, &Sprite::removeFromParent});
    sparks->addChild(make<HpFillFx>(0, _button->x(), _button->y(), offset.x, offset.y));
}

void BoosterViewFx::displayFreezeTimeIncreaseFx(const Ref<DisplayObject>& iclock, int value) {
    if (!iclock || !iclock->parent() || !_button->parent()) {
        return;
    }
    const Ref<Sprite> root = FxParts::sceneRoot(_button);
    const auto text = FxParts::valueText("+" + std::to_string(value), FROZEN_TIME_COLOR, {centerX(), _button->y()});
    const auto swirl = root->addChild(make<HurricaneFx>());
    swirl->setAlpha(0);
    swirl->setPosition(text->x() + (text->width() - swirl->width()) / 2, text->y() + text->height());

    const double targetY = FxParts::globalCenter(iclock).y;
    // Added before the text, so that the text stands above them.
    addBursts(*root, *text, targetY);
    root->addChild(text);

    const double aboveButton = text->y() - _button->height();
    const double halfWay = (text->y() + targetY) / 2;
    // In each of the steps below the swirl ends two text heights under the text.
    const double lag = 2 * text->height();
    appendTogether({tween(text).to(prop::y, aboveButton).over(0.1).ease(Ease::CubicIn),
                    tween(swirl).to(prop::y, aboveButton + lag).over(0.3).ease(Ease::CubicIn)});
    appendTogether(
        {tween(text).to(prop::y, halfWay).over(0.25).ease(Ease::CubicIn).onStart({this, &BoosterViewFx::startBursts}),
         tween(swirl).to(prop::y, halfWay + lag).over(0.25).ease(Ease::CubicIn)},
        0.2);
    // The swirl has moved along unseen since it was added, and shows only from here.
    call({swirl, [swirl = Weak<Sprite>(swirl)] { swirl->setAlpha(1); }});
    appendTogether(
        {tween(text).to(prop::y, targetY).to(prop::alpha, 0).over(0.25).onComplete({text, &Sprite::removeFromParent}),
         tween(swirl).to(prop::y, targetY + lag).over(0.25).onComplete({swirl, &HurricaneFx::stop})});
}

void BoosterViewFx::addBursts(Sprite& root, const DisplayObject& text, double targetY) {
    const double spacing = BURST_SPACING * text.height();
    int delay = 0;
    // A text without height would never move y, so the spacing is checked. With a height of 30, a
    // start at 440 and a target at 100, the bursts lie at 440, 350, 260 and 170, with delays of 6,
    // 12, 18 and 24.
    for (double y = text.y() - _button->height(); spacing > 0 && y > targetY; y -= spacing) {
        const auto burst = root.addChild(make<FreezeFx>(delay += BURST_INTERVAL, false));
        burst->setPosition(text.x() + text.width() / 2, y);
        _bursts.emplace_back(burst);
    }
}

void BoosterViewFx::startBursts() {
    // The list is emptied first, so a second call does not play the same bursts again.
    for (const Weak<FreezeFx>& burst : std::exchange(_bursts, {})) {
        if (burst) {
            burst->play();
        }
    }
}

}
