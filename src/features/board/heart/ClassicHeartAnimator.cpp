/*
 * Turns changes of health and shields into animations on a GpuHeart, one health change at a time.
 * setFillAmount notes the latest ratio and, if the heart rests, starts a loss or a gain. A loss
 * shakes the fill, then drops it and fades a band over the lost part; a gain waits for the
 * particles of GpuHeart, then fades the band in. Both end in finishChange, which frees the heart
 * and feeds it the latest ratio. Timers and tweens can fire after the heart has gone, so their
 * handlers ask heartGone first.
 */
#include "features/board/heart/ClassicHeartAnimator.h"

#include "features/board/GridAssetProvider.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/display/Coordinates.h"
#include "platform/core/Numbers.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/Image.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/clip/TimedClipController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace quarrow::inline features {

namespace {

constexpr std::array<Point, 4> POSITIONS{{{416, 253}, {345, 182}, {297, 132}, {301, 140}}};
constexpr double LOW_HEALTH = 0.3;
constexpr int SHAKE_FRAMES = 15;
constexpr int FRAMES_PER_SHAKE = 3;
// 15 shakes of 3 frames each: the time that 45 frames take at the clip rate.
constexpr double SHAKE_MS = 1000.0 / TimedClipController::FPS * SHAKE_FRAMES * FRAMES_PER_SHAKE;
constexpr double BAND_ALPHA = 0.8;
constexpr double BAND_SECONDS = 1.0 / 6;
constexpr double GAIN_PARTICLES_LIFT = 40;
constexpr double DELTA_DELAY = 0.3;
constexpr double FULL_HEALTH_DELAY = 0.8;
constexpr double SHIELD_DELAY_MS = 800;

/// How far down the fill stands at a ratio.
double barY(double ratio) {
    // The fill travels 115 units: a ratio of 1 stands at 0, 0.6 at 46 and 0 at 115.
    return (ClassicHeartAnimator::FILL_MIN - ClassicHeartAnimator::FILL_MAX) * (1 - ratio);
}

}

void ClassicHeartAnimator::construct() {
    BaseHeartAnimator::construct();
    // The heart calls showGain from its timeline, when the gain's particles arrive.
    gpuContent = make<GpuHeart>(Callback<>{this, &ClassicHeartAnimator::showGain});
    gpuContent->part->setVisible(false);
}

void ClassicHeartAnimator::autoSetPosition(int gridMode) {
    // at() throws for an index outside the four places.
    gpuContent->setPosition(POSITIONS.at(sizeClassIndex(gridMode)) - Point{0, SettingsContext::LAYOUT_EXTRA_HEIGHT});
}

void ClassicHeartAnimator::setFillAmount(double ratio) {
    // Noted even when the call returns just below, because finishChange reads it to catch up. If
    // 0.5 and then 0.3 arrive during a change to 0.6, one change from 0.6 to 0.3 follows.
    _pendingHp = ratio;
    if (_targetHp || heartGone()) {
        return;
    }
    if (_curHp < 0) {
        // With the first ratio taken as the current one, the equal case below shows it without an
        // animation.
        _curHp = ratio;
    }
    _pendingText = std::to_string(roundToInt(maxFill * ratio)) + "/" + std::to_string(maxFill);
    // An empty heart does not count as low, so the blinking stops at 0.
    const bool low = ratio > 0 && ratio <= LOW_HEALTH;
    if (std::exchange(_isLowHp, low) != low) {
        gpuContent->setBlink(low);
    }
    // The change in points, signed: with a maxFill of 50, going from 0.8 to 0.5 gives -15.
    _delta = roundToInt(maxFill * (ratio - _curHp));
    // This is also where the call from finishChange comes to rest when nothing new has arrived.
    if (ratio == _curHp) {
        gpuContent->amountTf->write(_pendingText);
        gpuContent->bar->setY(barY(ratio));
        return;
    }
    // Set before either animation starts: both read it through targetHp(), and its presence turns
    // away further ratios.
    _targetHp = ratio;
    ratio < _curHp ? decrease() : increase();
}

void ClassicHeartAnimator::decrease() {
    _shakenFrames = 0;
    _decreaseTimer = OneShotTimer::after(SHAKE_MS, {this, &ClassicHeartAnimator::showLoss});
    on(DisplayEvent::ENTER_FRAME, this, &ClassicHeartAnimator::shake);
}

bool ClassicHeartAnimator::heartGone() const {
    return disposed() || !gpuContent || gpuContent->disposed();
}

void ClassicHeartAnimator::shake() {
    if (heartGone()) {
        off(DisplayEvent::ENTER_FRAME, this);
        return;
    }
    // Each offset is taken from the old level, so the shaking can't drift: two frames one unit up,
    // the third one unit down.
    gpuContent->bar->setY(barY(_curHp) + (++_shakenFrames % FRAMES_PER_SHAKE == 0 ? 1 : -1));
}

void ClassicHeartAnimator::showLoss() {
    // The shaking has to stop first, or the next frame would put the fill back at its old level.
    off(DisplayEvent::ENTER_FRAME, this);
    _decreaseTimer.reset();
    // A heart gone with its grid view during the shake loses nothing more.
    if (heartGone()) {
        return;
    }
    gpuContent->triggerLoss(barY(_curHp));
    placeBand(BAND_ALPHA);
    // The band lies beneath the fill, which has to make way for it.
    gpuContent->bar->setY(barY(targetHp()));
    // Moved on only after the sparks and the band have used the old level. From here curHp() gives
    // the new ratio, though the band is still fading.
    _curHp = targetHp();
    tween(gpuContent->part)
        .to(prop::alpha, 0)
        .over(BAND_SECONDS)
        .ease(Ease::CubicInOut)
        .onComplete({this, &ClassicHeartAnimator::finishChange});
    // The number is negative and brings its own minus sign; a gain has to add its plus.
    gpuContent->subTf->write(std::to_string(_delta));
    gpuContent->subTf->drift(DELTA_DELAY, true);
}

void ClassicHeartAnimator::increase() {
    gpuContent->shine->setY(barY(targetHp()));
    gpuContent->triggerAdd(barY(targetHp()) - GAIN_PARTICLES_LIFT);
}

void ClassicHeartAnimator::showGain() {
    // Particles may arrive with no gain under way; without a target above the current level there
    // is no band to show.
    if (heartGone() || !_targetHp || targetHp() < _curHp) {
        return;
    }
    // Unlike in a loss, the fill stays low for now. The band fades in over the gap, and
    // finishChange then raises the fill and hides the band in one go.
    placeBand(0);
    tween(gpuContent->part).to(prop::alpha, BAND_ALPHA).over(BAND_SECONDS).onComplete({this, [this] {
                                                                                           gpuContent->shine->play();
                                                                                           finishChange();
                                                                                       }});
    gpuContent->addTf->write("+" + std::to_string(_delta));
    gpuContent->addTf->drift(DELTA_DELAY);
}

void ClassicHeartAnimator::placeBand(double alpha) {
    const Ref<Image>& band = gpuContent->part;
    // An older fade would go on changing the band's alpha and could end the new change too early.
    killTweensOf(band);
    band->setY(barY(std::max(_curHp, targetHp())));
    // From 0.4 to 0.6 the levels are 69 and 46: the band starts at 46, the higher one, and is 23
    // high.
    band->setHeight(std::abs(barY(_curHp) - barY(targetHp())));
    band->setAlpha(alpha);
    band->setVisible(true);
}

void ClassicHeartAnimator::finishChange() {
    if (heartGone()) {
        return;
    }
    _curHp = targetHp();
    // Cleared before setFillAmount is called below, which would otherwise return at once and leave
    // the latest ratio unshown.
    _targetHp.reset();
    gpuContent->part->setVisible(false);
    gpuContent->bar->setY(barY(_curHp));
    gpuContent->amountTf->write(_pendingText);
    setFillAmount(_pendingHp);
}

void ClassicHeartAnimator::displayMaxHp() {
    if (heartGone()) {
        return;
    }
    gpuContent->fullTf->drift(FULL_HEALTH_DELAY);
}

void ClassicHeartAnimator::displayShieldDelta(int baseValue, int delta) {
    if (delta == 0 || heartGone()) {
        return;
    }
    // A count still waiting is dropped; the newer call carries the count that holds now.
    disposeAndReset(_shieldTimer);
    const int count = baseValue + delta;
    // The first shield appears at once, with its number already written. The rewind clears what an
    // earlier tint left on the picture.
    if (delta > 0 && baseValue == 0) {
        gpuContent->shieldTf->write(std::to_string(count));
        if (_shieldTinter) {
            _shieldTinter->rewind();
        }
        gpuContent->shield->setAlpha(1);
        tween(gpuContent->shield)
            .fromTo(prop::scale, 0.1, 1)
            .over(0.15)
            .ease(Ease::CubicInOut)
            .onComplete({this, [this] {
                             if (heartGone()) {
                                 return;
                             }
                             gpuContent->shield->play();
                             bumpShieldCount(false, false);
                         }});
        return;
    }
    // Other changes wait 0.8 s. From 2 shields, a delta of -1 writes 1 and bumps with a tint; from
    // 1 it leaves the old number standing while counter and shield fade.
    _shieldTimer = OneShotTimer::after(SHIELD_DELAY_MS, {this, [this, count, lost = delta < 0] {
                                                             if (heartGone()) {
                                                                 return;
                                                             }
                                                             const bool gone = count == 0;
                                                             if (gone) {
                                                                 gpuContent->shield->stop();
                                                                 gpuContent->shield->setAlpha(1);
                                                             } else {
                                                                 gpuContent->shieldTf->write(std::to_string(count));
                                                             }
                                                             bumpShieldCount(lost, gone);
                                                             tintShield(gone, lost ? 1 : 0.5);
                                                         }});
}

void ClassicHeartAnimator::bumpShieldCount(bool tinted, bool fading) {
    if (!_shieldCountBumper) {
        _shieldCountBumper = make<BumpAndTint>(gpuContent->shieldCounter);
    }
    gpuContent->shieldTf->setAlpha(1);
    tinted ? _shieldCountBumper->bumpWithTint(fading) : _shieldCountBumper->bump(fading);
}

void ClassicHeartAnimator::tintShield(bool fading, double amount) {
    if (!_shieldTinter) {
        _shieldTinter = make<BumpAndTint>(gpuContent->shield);
    }
    _shieldTinter->tint(fading, amount);
}

std::optional<Point> ClassicHeartAnimator::globalCenter() const {
    Point center{gpuContent->midX, gpuContent->midY};
    // globalize changes the point in place.
    Coordinates::globalize(gpuContent, center);
    return center;
}

void ClassicHeartAnimator::setVisible(bool visible) {
    BaseHeartAnimator::setVisible(visible);
    // The GPU content is not a child of this sprite, so visibility and alpha have to be passed on
    // by hand.
    gpuContent->setVisible(visible);
}

void ClassicHeartAnimator::setAlpha(double alpha) {
    BaseHeartAnimator::setAlpha(alpha);
    gpuContent->setAlpha(alpha);
}

void ClassicHeartAnimator::dispose() {
    // Timers and tweens end before the content they work on is disposed of.
    disposeAndReset(_decreaseTimer);
    disposeAndReset(_shieldTimer);
    killTweensOf(gpuContent->part);
    killTweensOf(gpuContent->shield);
    gpuContent->dispose();
    BaseHeartAnimator::dispose();
}

}
