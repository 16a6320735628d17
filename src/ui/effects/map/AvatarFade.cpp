/*
 * Borrows a badge, slides a mask over it and gives it back. prepare() puts the effect where the
 * badge stood, startParticles() rewinds and plays the one line of dots, and a tween moves the
 * mask. The two fades end differently: a fade in when the line reaches its last frame, a fade out
 * when the slide completes. Both end in relocate(). A badge must be attached before either fade.
 */
#include "ui/effects/map/AvatarFade.h"

#include "platform/tween/Tweens.h"
#include "ui/effects/FxParts.h"

#include <algorithm>

namespace quarrow::inline ui {
namespace {

constexpr double MASK_SHOWN_Y = -32;
constexpr double MASK_HIDDEN_Y = 60;
constexpr double SLIDE_TIME = 0.5;
constexpr double FADE_IN_DELAY = 0.45;
constexpr double FADE_OUT_DELAY = 1;

constexpr int PARTICLE_FRAMES = 100;
constexpr double PARTICLE_RANGE = 54;
constexpr double PARTICLE_SPEED = 2.7;
/// From this height down a particle is opaque.
constexpr double PARTICLE_OPAQUE_Y = 50;
// The first crossing comes on top of these, so a dot crosses four times. At 54 / 2.7, or about 20
// turns each, plus the longest delay of 13, that fits into the 100 frames.
constexpr int PARTICLE_REPEATS = 3;

struct Lane {
    double x;
    int delay;
};
constexpr Lane LANES[]{{12, 0}, {32, 1}, {0, 3}, {40, 10}, {7, 11}, {28, 13}};

}

/// A dot that crosses the badge a few times.
class AvatarFade::Snow final : public Image, public ITimelineSpriteItem {
public:
    explicit Snow(const Lane& lane) : Image(FxParts::texture("dot")), _delay(lane.delay) { setX(lane.x); }

    void start(Direction direction) {
        const bool rising = direction == Direction::Rising;
        _step = rising ? -PARTICLE_SPEED : PARTICLE_SPEED;
        _wait = _delay;
        _repeats = PARTICLE_REPEATS;
        setY(rising ? PARTICLE_RANGE : 0);
        setVisible(false);
    }

    void turn() override {
        if (_wait-- > 0) {
            return;
        }
        moveBy(0, _step);
        if (y() < 0 || y() > PARTICLE_RANGE) {
            // A falling dot keeps its overshoot, so 56.7 goes on at 2.7, while a rising one begins
            // again at 54.
            setY(y() < 0 ? PARTICLE_RANGE : y() - PARTICLE_RANGE);
            --_repeats;
        }
        setAlpha(y() / PARTICLE_OPAQUE_Y);
        setVisible(_repeats >= 0);
    }

    // The dot stays in the line, since start() sets it up anew for each fade.
    void reset() override {}

private:
    int _delay;
    int _wait = 0;
    int _repeats = 0;
    double _step = 0;
};

AvatarFade::AvatarFade(const Ref<DisplayObject>& maskImage) : _maskHolder(make<Sprite>()) {
    _maskHolder->addChild(maskImage);
}

void AvatarFade::construct() {
    Sprite::construct();
    _masked = addChild(make<Sprite>());
    _line = make<TimelineSprite>(PARTICLE_FRAMES, TimelineOptions{.autorun = false, .once = true});
    for (const Lane& lane : LANES) {
        _line->addChild(make<Snow>(lane));
    }
    _line->addFrameScript(PARTICLE_FRAMES, {this, &AvatarFade::endParticles});
}

void AvatarFade::attach(const Ref<DisplayObject>& object) {
    _object = _masked->addChild(object);
}

void AvatarFade::fadeIn() {
    prepare(MASK_HIDDEN_Y);
    // Here the dots lie beside the masked sprite, so the mask does not cut them; on a fade out
    // they lie inside it.
    startParticles(*this, Direction::Rising);
    tween(_maskHolder).to(prop::y, MASK_SHOWN_Y).delay(FADE_IN_DELAY).over(SLIDE_TIME);
}

void AvatarFade::fadeOut() {
    prepare(MASK_SHOWN_Y);
    startParticles(*_masked, Direction::Falling);
    tween(_maskHolder)
        .to(prop::y, MASK_HIDDEN_Y)
        .delay(FADE_OUT_DELAY)
        .over(SLIDE_TIME)
        .onComplete({this, &AvatarFade::relocate});
}

void AvatarFade::prepare(double maskY) {
    killTweensOf(_maskHolder);
    _object->setVisible(true);
    // A badge that an earlier fade has already moved to 0, 0 must not overwrite the place saved
    // then.
    if (_object->x() != 0 && _object->y() != 0) {
        _returnPosition = _object->position();
    }
    setPosition(_returnPosition);
    _object->setPosition(0, 0);
    _maskHolder->setY(maskY);
    _masked->setMask(_maskHolder);
}

void AvatarFade::startParticles(Sprite& holder, Direction direction) {
    holder.addChild(_line);
    for (const Ref<DisplayObject>& particle : _line->children()) {
        particle.as<Snow>()->start(direction);
    }
    _line->setCurrentFrame(0);
    _line->play();
    _line->setVisible(true);
}

void AvatarFade::endParticles() {
    _line->setVisible(false);
    _line->stop();
    // The line is a direct child only on a fade in. On a fade out it lies in the masked sprite,
    // and the slide's completion does the relocating.
    if (_line->parent() == this) {
        relocate();
    }
}

void AvatarFade::relocate() {
    // Taking the badge out of the field makes a second call leave it alone.
    if (const auto object = std::exchange(_object, nullptr)) {
        object->removeFromParent();
        object->setPosition(_returnPosition);
        // The mask's height tells which fade has ended: at -32 the badge stays visible, at 60 it
        // is hidden.
        object->setVisible(_maskHolder->y() < 0);
        if (parent()) {
            parent()->addChildAt(object, 0);
        }
    }
    removeFromParent();
}

void AvatarFade::clear() {
    _masked->setMask(nullptr);
    killTweensOf(this);
    killTweensOf(_maskHolder);
    _maskHolder->setY(MASK_SHOWN_Y);
    _line->setCurrentFrame(0);
    // The line has to leave its parent before endParticles() runs, which would otherwise relocate
    // the badge.
    _line->removeFromParent();
    endParticles();
    if (const auto object = std::exchange(_object, nullptr)) {
        object->setVisible(true);
        object->removeFromParent();
    }
}

}
