/*
 * Plays a frost over a target frame by frame, forwards to freeze and backwards to thaw, while the
 * target itself flashes. play() takes its direction from reverted, so that must be set first; it
 * loads the matching delay and joins the target's parent. From then on turn() counts the delay
 * down, moves the frame and lights the target through a filter, which finish() clears.
 */
#include "ui/effects/boosters/AnimFreeze.h"

#include "ui/effects/FxParts.h"
#include "ui/effects/boosters/Frost.h"
#include "ui/effects/timeline/AlgebraicImage.h"

#include <algorithm>

namespace quarrow::inline ui {
namespace {

constexpr int FRAMES = 29;
constexpr int FULL_FROST = 2;
/// In frames of the flash on the target.
constexpr int FLASH_PEAK = 13;
constexpr int FLASH_NEARLY_OVER = 26;

constexpr Algebraic GLOW_ALPHA = Algebraic::compose({0, 1, 0}, 0.65, 1);

constexpr Motion crystal(std::initializer_list<double> x, std::initializer_list<double> y, double scale) {
    constexpr double from = 0.3;
    constexpr double to = 0.65;
    return {Algebraic::compose(x, from, to), Algebraic::compose(y, from, to), Algebraic::compose({1, 1}, from, to),
            scale};
}

constexpr std::array CRYSTALS{
    crystal({-28, -34, -38}, {-14, -9, -3}, 0.8),
    crystal({-12, -15, -16}, {-5, -1, 7}, 0.6),
    crystal({9, 16, 25}, {-16, -20, -11}, 0.8),
    crystal({18, 25, 33}, {-24, -28, -27}, 0.5),
};

}

AnimFreeze::AnimFreeze(const Ref<DisplayObject>& target, int tIn, int tOut)
    : TimelineSprite(FRAMES, {.autorun = false, .once = true}), _target(target), _delayIn(tIn), _delayOut(tOut) {}

void AnimFreeze::construct() {
    TimelineSprite::construct();
    setPosition(_target->position() + Point{_target->width(), _target->height()} / 2);
    _frost = addChild(make<Frost>());
    _glow = addChild(make<AlgebraicImage>(0, 0, GLOW_ALPHA));
    _glowImage = _glow->addChild(make<Image>());
    // Has to come after _glowImage, which it fills too.
    shift(FULL_FROST);
    for (const Motion& motion : CRYSTALS) {
        _particles.emplace_back(make<AlgebraicImage>(motion))->addChild(FxParts::image("freezeParticle"));
    }
}

void AnimFreeze::shift(int idx) {
    _frost->shift(idx);
    // The glow goes with the last of the three frost pictures: 1 uses freeze1 to freeze3, and 2
    // uses freeze2 to freeze4.
    FxParts::showTexture(*_glowImage, FxParts::texture(idx == 1 ? "freeze3x" : "freeze4x"));
}

void AnimFreeze::play() {
    if (disposed() || !_target || !_target->parent()) {
        return;
    }
    _delay = reverted ? _delayOut : _delayIn;
    _glowCounter = 0;
    TimelineSprite::play();
    setVisible(_currentFrame != 0);
    _target->parent()->addChild(Ref<AnimFreeze>(this));
    for (const Ref<AlgebraicImage>& particle : _particles) {
        if (reverted) {
            removeChild(particle);
        } else {
            addChild(particle);
        }
    }
}

void AnimFreeze::turn() {
    setVisible(_currentFrame != 0);
    // A delay of 3 passes over two turns and works on the third; 0 and 1 both work on the first.
    if (--_delay > 0) {
        clearFilters();
        return;
    }
    _frost->setThawing(reverted);
    if (reverted) {
        thaw();
    } else {
        TimelineSprite::turn();
    }
    if (_currentFrame != 0) {
        flashTarget();
    }
    // The frost moves when its picture changes size, and the glow follows.
    _glow->setPosition(_frost->position());
}

void AnimFreeze::thaw() {
    if (_currentFrame == 0) {
        // Not stop(): a thaw that began half-way is over before the flash is, and would leave the target lit.
        finish();
        removeFromParent();
        return;
    }
    setCurrentFrame(_currentFrame - 1);
    if (_currentFrame == 0) {
        resetItems();
    } else {
        turnItems();
    }
}

void AnimFreeze::flashTarget() {
    const double rise = 2.0 * ++_glowCounter / FRAMES;
    // Count 12 gives 24/29, about 0.83; count 13 gives 1 - 26/29, about 0.10, and from 15 on it is
    // 0.
    setBrightness(_glowCounter < FLASH_PEAK ? std::min(1.0, rise) : std::max(0.0, 1 - rise));
    if (_target) {
        // The filter is made on this sprite and lent to the target, so it has to be handed over
        // before it is cleared here.
        _target->setFilter(filter());
    }
    setFilter(nullptr);
}

void AnimFreeze::stop() {
    if (_glowCounter >= FLASH_NEARLY_OVER) {
        finish();
    }
}

void AnimFreeze::finish() {
    TimelineSprite::stop();
    removeHighlight();
}

void AnimFreeze::removeHighlight() {
    clearFilters();
    // The next thaw counts down from 29, the next freeze up from 0.
    setCurrentFrame(reverted ? 0 : FRAMES);
}

void AnimFreeze::clearFilters() {
    setFilter(nullptr);
    if (_target) {
        _target->setFilter(nullptr);
    }
}

}
