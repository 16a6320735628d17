/*
 * Plays the opening of a padlock as one timeline over the view's pieces and bubbles EVENT_COMPLETE
 * at its end. The view owns this object and is held weakly in return, so the two do not keep each
 * other alive. The burst itself is drawn by the view, which lays out its corners, chains and
 * particles for each explosion value set here.
 */
#include "features/bonus/BonusPadlockAnimator.h"

#include "features/bonus/BonusPadlockView.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/helpers/WhiteColorFilterTweenHelper.h"

namespace quarrow::inline features {
namespace {

constexpr auto WHITENESS = property<&WhiteColorFilterTweenHelper::value, &WhiteColorFilterTweenHelper::setValue>;
constexpr auto EXPLOSION = property<&BonusPadlockView::explodeValue, &BonusPadlockView::setExplodeValue>;

}

BonusPadlockAnimator::~BonusPadlockAnimator() = default;

void BonusPadlockAnimator::trigger() {
    const Ref<BonusPadlockView> padlock = _padlock;
    _cornersWhitening = make<WhiteColorFilterTweenHelper>(padlock->cornersGroup());
    _centerWhitening = make<WhiteColorFilterTweenHelper>(padlock->centerGroup());
    _chainsWhitening = make<WhiteColorFilterTweenHelper>(padlock->chains());
    const double width = padlock->width();
    const double height = padlock->height();
    // Moving back by half of the growth spreads it evenly to both sides: a width of 800 gains 216
    // at scale 1.27, so x drops by 108.
    const Point grown{padlock->x() - width * GROWTH / 2, padlock->y() - height * GROWTH / 2};

    std::vector<Ref<Animation>> gems;
    for (const Ref<DisplayObject>& gem : padlock->cornerGems()) {
        gems.push_back(tween(gem).to(prop::alpha, 1).over(0.3).ease(Ease::CubicInOut));
    }
    if (_timeline) {
        _timeline->dispose();
    }
    _timeline = make<Timeline>();
    // The steps run one after another, and each group lasts as long as its longest tween: 0.45,
    // 0.3, 0.6, 0.4 and 0.8 s. The delays in the whitening group make its three tweens end
    // together.
    _timeline
        ->appendTogether({tween(padlock->padlockGlow()).to(prop::alpha, 1).delay(0.2).over(0.25).ease(Ease::CubicInOut),
                          tween(padlock->amountStarsSpr()).to(prop::alpha, 0).over(0.15).ease(Ease::CubicInOut)})
        .appendTogether(gems)
        .appendTogether({tween(_cornersWhitening).to(WHITENESS, 1).over(0.6).ease(Ease::CubicInOut),
                         tween(_centerWhitening).to(WHITENESS, 1).delay(0.1).over(0.5).ease(Ease::CubicInOut),
                         tween(_chainsWhitening).to(WHITENESS, 1).delay(0.3).over(0.3).ease(Ease::CubicInOut)})
        .append(tween(padlock)
                    .fromTo(EXPLOSION, 0, 1)
                    .to(prop::alpha, 0)
                    .to(prop::scale, 1 + GROWTH)
                    .moveTo(grown)
                    .over(0.4)
                    .ease(Ease::CubicIn))
        .append(tween(padlock).to(EXPLOSION, 2).over(0.8).ease(Ease::Linear))
        .call({this, &BonusPadlockAnimator::onComplete});
}

void BonusPadlockAnimator::onComplete() {
    // Released before the event goes out, so a receiver that disposes of this object finds no
    // timeline left.
    _timeline.reset();
    bubble(EVENT_COMPLETE);
}

void BonusPadlockAnimator::dispose() {
    if (_timeline) {
        std::exchange(_timeline, nullptr)->dispose();
    }
    EventDispatcher::dispose();
}

}
