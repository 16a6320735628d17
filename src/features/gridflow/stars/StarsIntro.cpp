/*
 * Lands the star slots and a word, raises dust and a shake, and after a pause fills the won slots
 * before the word fades. Control passes along a chain of callbacks: the word's tween calls
 * onLanded(), the shake calls startPause(), the timer calls fillStars(), and the last star calls
 * onStarsFilled(), which leads to complete(). The base class owns this order; the two subclasses
 * supply slots, dust and stars, one with clips and one in the GPU scene.
 */
#include "features/gridflow/stars/StarsIntro.h"

#include "lumo/display/ClipController.h"
#include "lumo/time/OneShotTimer.h"
#include "platform/tween/Tweens.h"
#include "ui/effects/endstep/EndStepStar.h"
#include "ui/effects/helpers/ShakeEffectHelper.h"
#include "ui/effects/traps/DustFx.h"
#include "ui/widgets/BigWording.h"

#include <fmt/format.h>

namespace quarrow::inline features {
namespace {

using namespace GridFlowParts;

constexpr double WORD_Y = 213;
constexpr double WORD_START_SCALE = 1.55;
constexpr double STAR_START_SCALE = 1.9;
constexpr double FADE_TIME = 0.5;
constexpr double PAUSE_MS = 500;
constexpr Point SHAKE{0, 1.5};

// The top left corner of the row. For stars 100 wide, placeInRow() puts the middle one's centre at
// x = 265 + (100 + 30) + 50 = 445.
constexpr Point CLIP_ROW{265, 333};
constexpr Point CLIP_STAR_OFFSET{-2, 5};
constexpr Point GPU_ROW{253, 338};
constexpr Point GPU_STAR_OFFSET{10, 10};
constexpr int GPU_STAR_FRAMES = 47;

// Tweens from the given values to those the object has now, so it must already stand in its final
// place and scale.
auto land(const Ref<DisplayObject>& object, double fromScale) {
    return tween(object).from(prop::alpha, 0).from(prop::scale, fromScale).over(FADE_TIME).ease(Ease::CubicInOut);
}

}

void StarsIntro::construct() {
    StarsPiece::construct();
    _shaken = addChild(make<Sprite>());
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        _emptyStars.push_back(buildSlot(slot));
    }
    // The base class keeps the count within 0 to 3, so it fits the four wordings; 0 gives a blank.
    _word = _shaken->addChild(shielded(make<BigWording>(_(STARS_WORDINGS.at(std::size_t(_starCount))))));
    _word->setPosition(CENTER_X, WORD_Y);
    _shake =
        make<DisplayObjectShakeEffectHelper>(_shaken, SHAKE, 2, 2, Callback<>(this, &StarsIntro::startPause), false);
}

void StarsIntro::trigger() {
    // Only the word reports its landing; the stars take the same 0.5 s and land with it.
    land(_word, WORD_START_SCALE).onComplete({this, &StarsIntro::onLanded});
    for (const Ref<DisplayObject>& star : _emptyStars) {
        land(star, STAR_START_SCALE);
    }
}

void StarsIntro::onLanded() {
    if (_starCount > 0) {
        playSound(fmt::format("sound.GridStar{}Won", _starCount));
    }
    raiseDust();
    _shake->trigger();
}

void StarsIntro::startPause() {
    _pause = OneShotTimer::after(PAUSE_MS, {this, [this] {
                                                fillStars();
                                                // With no full star there is no animation to wait
                                                // for, so the end is reported here.
                                                if (_starCount == 0) {
                                                    onStarsFilled();
                                                }
                                            }});
}

void StarsIntro::onStarsFilled() {
    // A skip has already completed the piece, so stars that finish later must not do so again.
    if (!skipped()) {
        tween(_word)
            .to(prop::alpha, 0)
            .over(FADE_TIME)
            .ease(Ease::CubicInOut)
            .onComplete({this, &StarsIntro::complete});
    }
}

void StarsIntro::onSkip(const Callback<>&, double) {
    // Stops a landing under way, so that its onLanded() does not follow.
    killTweensOf(_word);
    for (const Ref<DisplayObject>& star : _emptyStars) {
        killTweensOf(star);
    }
    tween(_word).to(prop::alpha, 0).over(SKIP_SPEED);
    complete();
}

void StarsIntro::dispose() {
    killTweensOf(_word);
    _shake->dispose();
    if (_pause) {
        _pause->stop();
    }
    StarsPiece::dispose();
}

// On the classic layer

Ref<DisplayObject> StarsIntroContainer::buildSlot(int slot) {
    // Added before the empty star so that it lies behind it; its place is copied once the star has
    // one.
    const auto dust = _shaken->addChild(shielded(symbol("endstep.fx.Dust")));
    const auto empty = _shaken->addChild(shielded(symbol("endstep.star.StarEmpty")));
    placeInRow(*empty, slot, CLIP_ROW);
    dust->setPosition(empty->position());
    _dust.push_back(make<ClipController>(dust, ClipControllerParams{.invisibleOnStop = true}));
    dust->setVisible(false);
    if (isFull(slot)) {
        const auto full = _shaken->addChild(shielded(symbol("endstep.star.StarFullAnim")));
        full->setPosition(empty->position() + CLIP_STAR_OFFSET);
        _fullStars.push_back(make<ClipController>(
            full, ClipControllerParams{.endFrame = full->totalFrames(), .oneTimePlayDelay = starDelay(slot)}));
        full->setVisible(false);
    }
    return empty;
}

void StarsIntroContainer::raiseDust() {
    for (const Ref<ClipController>& dust : _dust) {
        dust->mc()->setVisible(true);
        dust->play();
    }
}

void StarsIntroContainer::fillStars() {
    for (const Ref<ClipController>& dust : _dust) {
        dust->mc()->removeFromParent();
    }
    for (const Ref<ClipController>& star : _fullStars) {
        star->mc()->setVisible(true);
        star->play();
    }
    if (!_fullStars.empty()) {
        // The stars start 0, 0.5 and 1 s after the call, in slot order, so the last in the list is
        // the last to end.
        _fullStars.back()->once(ClipController::MC_STOPED, this, [this] { onStarsFilled(); });
    }
}

void StarsIntroContainer::dispose() {
    for (const auto* controllers : {&_dust, &_fullStars}) {
        for (const Ref<ClipController>& controller : *controllers) {
            controller->offAll(this);
            controller->dispose();
        }
    }
    StarsIntro::dispose();
}

// In the GPU scene

Ref<DisplayObject> GpuStarsIntro::buildSlot(int slot) {
    const Ref<Image> empty = addGpuStar(false);
    placeInRow(*empty, slot, GPU_ROW);
    const auto dust = _dust.emplace_back(make<DustFx>(false));
    dust->setPosition(empty->position());
    dust->setVisible(false);
    // Index 0 puts the dust behind the stars of the scene.
    gpuContent().addChildAt(dust, 0);
    if (isFull(slot)) {
        const auto full = _fullStars.emplace_back(gpuContent().addChild(make<EndStepStar>(starDelay(slot))));
        full->setPosition(empty->position() + GPU_STAR_OFFSET);
        full->setVisible(false);
    }
    return empty;
}

void GpuStarsIntro::raiseDust() {
    for (const Ref<DustFx>& dust : _dust) {
        dust->setVisible(true);
        dust->run();
    }
}

void GpuStarsIntro::fillStars() {
    for (const Ref<DustFx>& dust : _dust) {
        dust->removeAndDispose();
    }
    for (const Ref<EndStepStar>& star : _fullStars) {
        star->setVisible(true);
        star->play();
    }
    if (!_fullStars.empty()) {
        // As on the classic layer, the last full star has the longest delay; its frame 47 stands
        // for the end of the filling.
        _fullStars.back()->addFrameScript(GPU_STAR_FRAMES, {this, [this] { onStarsFilled(); }});
    }
}

}
