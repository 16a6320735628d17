/*
 * Turns taps and programmed clicks on a booster's button into events for others to handle. onTap
 * filters taps, doClick skips those checks, and both lead to activate, which runs animate for a
 * booster that is forced or acts at once, and otherwise goes straight to announceClick. The
 * animated path sends BOOSTER_ANIMATE_EVENT first and BOOSTER_CLICKED_EVENT 0.1 seconds later.
 * Using a booster does not lower the amount here; that takes a call to setAmount.
 */
#include "features/boosters/BoosterView.h"

#include "domain/tutorial/TutorialGate.h"
#include "lumo/sounds/SoundManager.h"
#include "lumo/time/Time.h"
#include "platform/inject/Wiring.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tweens.h"
#include "ui/resources/FontDefs.h"
#include "ui/resources/ResX.h"
#include "ui/resources/Text.h"
#include "ui/widgets/ButtonEvent.h"

namespace quarrow::inline features {
namespace {

constexpr int AMOUNT_FONT_SIZE = 14;
constexpr double AMOUNT_DROP = 2;
constexpr int MESSAGE_FONT_SIZE = 13;
constexpr Rect MESSAGE_BOX{0, 0, 110, 40};

std::string_view launchSoundOf(int category) {
    switch (category) {
    case BoBooster::CATEGORY_SOLVER:
    case BoBooster::CATEGORY_SELECTOR:
        return "BoosterSolver";
    case BoBooster::CATEGORY_REFILL:
        return "BoosterHK";
    case BoBooster::CATEGORY_SHIELD:
        return "BoosterShield";
    default:
        return {};
    }
}

}

void BoosterView::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
}

void BoosterView::construct() {
    SpritePictoButton::construct();
    on(ButtonEvent::TRIGGERED, this, &BoosterView::onTap);
    setAmount(_amount);
}

void BoosterView::setAmount(int amount) {
    _amount = amount;
    // Badge and plus are built anew at each call, and both exist whatever the amount: even a
    // hidden badge gives the plus its place and displayText its width.
    if (_amountBg) {
        _amountBg->removeAndDispose();
        _plus->removeAndDispose();
    }
    _amountBg = addChild(make<Sprite>());
    const Rect badge = _amountBg->addChild(toGpuImage("frame_nbr_booster"))->bounds();
    _amountBg->addChild(Text::autoSizeCreate(FontDefs::BDCS_WK, AMOUNT_FONT_SIZE,
                                             {0, AMOUNT_DROP, badge.width, badge.height}, std::to_string(amount)));
    _amountBg->setPosition(_img->width() - badge.width, _img->height() - badge.height);
    _amountBg->setVisible(amount > 0);
    _plus = addChild(toGpuImage("icon_booster_plus", _amountBg->position()));
    _plus->setVisible(amount <= 0);
}

void BoosterView::setCurrentDisplayedState(const Ref<Object>& picture) {
    SpritePictoButton::setCurrentDisplayedState(picture);
    // Keeps the picture beneath the badge and the plus, which are children of the same button.
    setChildIndex(_img, 0);
}

Ref<Texture> BoosterView::getImgTexture() const {
    return ResX::instance().getTexture(_booster->name() + "_no_shadow");
}

void BoosterView::disable() {
    if (!std::exchange(_disabled, true)) {
        setId(_booster->name() + "_disabled");
    }
}

void BoosterView::onTap() {
    // A tap 1000 after the last use is still refused, one at 1001 passes; before the first use
    // there is no wait.
    const bool coolingDown = _lastUse && double(Time::relative() - *_lastUse) <= COOLDOWN_BOOSTER_USE;
    if (!_activating && !_disabled && !coolingDown && TutorialGate::instance().enables(this)) {
        doClick();
    }
}

void BoosterView::doClick() {
    _lastUse = Time::relative();
    activate(false);
}

void BoosterView::activate(bool forced) {
    // Written before the return below, so isForceActivate tells of the latest request even when
    // that one is turned down.
    _forced = forced;
    if (_activating && !forced) {
        return;
    }
    if (forced || actsAtOnce()) {
        animate();
        return;
    }
    if (_booster->category() == BoBooster::CATEGORY_REFILL && isFullDps) {
        SoundManager::instance().PlaySound("BoosterNoEffect");
    }
    announceClick();
}

bool BoosterView::actsAtOnce() const {
    const int category = _booster->category();
    // With none owned nothing acts at once, and the click is announced without animation. An owned
    // selector also goes that way, until forceActivate sends it through animate.
    return _amount > 0 &&
           (category == BoBooster::CATEGORY_SOLVER || category == BoBooster::CATEGORY_FREEZE ||
            category == BoBooster::CATEGORY_SHIELD || (category == BoBooster::CATEGORY_REFILL && !isFullDps));
}

void BoosterView::animate() {
    // Up only while the event is sent out, so an unforced activation made by one of its listeners
    // is turned down in activate.
    _activating = true;
    _dispatcher->bubble(GameEvent::BOOSTER_ANIMATE_EVENT, Ref<BoosterView>(this));
    _activating = false;
    if (const std::string_view sound = launchSoundOf(_booster->category()); !sound.empty()) {
        SoundManager::instance().PlaySound(sound);
    }

    const Ref<Image> ghost = parent()->addChild(make<Image>(stateTex(State::Up)));
    ghost->setMatrix(matrix());
    ghost->setTouchable(false);
    AnimationClock& clock = AnimationClock::main();
    // The ghost is 32 up and half faded after 0.1 seconds, when the click is announced. It rests
    // until 0.3, then rises to 62 and is gone at 0.8.
    clock.tween(ghost)
        .to(prop::y, y() - 32)
        .to(prop::alpha, 0.5)
        .over(0.1)
        .ease(Ease::Linear)
        .onComplete({this, &BoosterView::announceClick});
    clock.tween(ghost)
        .to(prop::y, y() - 62)
        .to(prop::alpha, 0)
        .over(0.5)
        .delay(0.3)
        .ease(Ease::Linear)
        .onComplete({ghost, &Image::removeAndDispose});
}

void BoosterView::announceClick() {
    // After an animation this call comes late, and the button may have left the stage by then.
    if (stage()) {
        _dispatcher->bubble(GameEvent::BOOSTER_CLICKED_EVENT, Ref<BoosterView>(this));
    }
}

void BoosterView::displayText(std::string_view text) {
    const Ref<Sprite> message = parent()->addChild(
        Text::autoSizeCreate(FontDefs::toFontName(FontDefs::BDCS_WKS), MESSAGE_FONT_SIZE, MESSAGE_BOX, text));
    // Centred over the button less the badge's width, then rounded down to a whole pixel: x 87
    // with widths 68, 20 and 61 gives 87 - 6.5 = 80.5, so 80.
    message->setPosition(std::floor(x() + (width() - _amountBg->width() - message->width()) / 2), y());
    message->setTouchable(false);
    make<Timeline>()
        ->append(tween(message).fromTo(prop::alpha, 0, 1).over(0.3).ease(Ease::CubicInOut))
        .append(tween(message).by(prop::y, -50).over(1).ease(Ease::CubicInOut))
        .append(tween(message).by(prop::y, -15).to(prop::alpha, 0).over(0.6).ease(Ease::CubicInOut))
        .call({message, &Sprite::removeAndDispose});
}

}
