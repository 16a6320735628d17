/*
 * Draws the tutorial's figures from layered pictures and animates them frame by frame. One phase
 * and one counter, kept in the base class, drive it all: intro() counts up to INTRO_LAST and then
 * hands over to startIdle(), while outro() counts the same steps back down. Subclasses hook in
 * through the virtual startIdle, stopIdle and onFrame, and leave frames outside the idle phase to
 * the base. The blinks and lip movements are read off the same counter.
 */
#include "features/tutorial/overlay/Puppets.h"

#include "features/tutorial/overlay/DialogItem.h"
#include "lumo/context/SettingsContext.h"
#include "ui/resources/ResX.h"

#include <algorithm>

namespace quarrow::inline features {
namespace {

constexpr double INTRO_SCALE_X = 0.72;
constexpr double INTRO_SCALE_Y = 0.42;
constexpr double GROW_X = 0.04;
constexpr double GROW_Y = 0.08;
constexpr double SHRINK_X = 0.01;
constexpr double SHRINK_Y = 0.015;
constexpr int GROWING_UNTIL = 8;

/// The frames of the cycle on which Velanne's eyes are closed.
bool blinksAt(int counter) {
    return (counter >= 18 && counter <= 24) || (counter >= 33 && counter <= 36) || (counter >= 121 && counter <= 127);
}

constexpr Point STANDING_ANCHOR{107, 196};
constexpr double STANDING_RAISE = 110;
constexpr Point SITTING_ANCHOR{0, 300};
constexpr double SITTING_RAISE = 15;

constexpr int MOUTH_PERIOD = 8;
constexpr int WORDS = 3;

}

// StillPuppet

StillPuppet::StillPuppet(std::string body, Point anchor, Point position, bool mirrored)
    : _body(std::move(body)), _anchor(anchor), _sign(mirrored ? -1 : 1) {
    setPosition(position);
}

void StillPuppet::construct() {
    Sprite::construct();
    setTouchable(false);
    addChild(_pictures);
    _bodyImage = addPart(_body);
    setScaleX(_sign);
}

// The picture is moved back by the anchor, so the anchor point falls on the figure's origin and
// scaling or mirroring happens about it. A null texture is replaced by an empty one.
Ref<Image> StillPuppet::addPart(const std::string& name, double offsetX, double offsetY) {
    const Ref<Texture> texture = ResX::instance().getTexture(name);
    Ref<Image> image = _pictures->addChild(make<Image>(texture ? texture : ResX::createEmptyTexture()));
    image->setPosition(offsetX - _anchor.x, offsetY - _anchor.y);
    return image;
}

Size StillPuppet::bodySize() const {
    return {_bodyImage->width(), _bodyImage->height()};
}

// Repeating a call with the same value changes nothing, so the handler is not attached twice.
void StillPuppet::listenToFrames(bool listen) {
    if (listen && !_listening) {
        on(DisplayEvent::ENTER_FRAME, this, &StillPuppet::onFrame);
    } else if (!listen && _listening) {
        off(DisplayEvent::ENTER_FRAME, this, &StillPuppet::onFrame);
    }
    _listening = listen;
}

void StillPuppet::intro() {
    setScaleX(INTRO_SCALE_X * _sign);
    setScaleY(INTRO_SCALE_Y);
    setAlpha(0);
    _counter = 0;
    _phase = Phase::Intro;
    listenToFrames(true);
    // The first step is taken here instead of on the next frame. The phase must already be Intro,
    // because onFrame picks its branch by it.
    onFrame();
}

// Jumps to the intro's end state without going on to startIdle; outside the intro it does nothing.
void StillPuppet::stopIntro() {
    if (_phase == Phase::Intro) {
        _phase = Phase::None;
        listenToFrames(false);
        setScaleX(_sign);
        setScaleY(1);
        setAlpha(1);
    }
}

void StillPuppet::outro() {
    stopIdle();
    _counter = INTRO_LAST;
    _phase = Phase::Outro;
    listenToFrames(true);
}

void StillPuppet::onFrame() {
    if (_phase == Phase::Intro) {
        const bool growing = _counter <= GROWING_UNTIL;
        setScaleX(scaleX() + (growing ? GROW_X : -SHRINK_X) * _sign);
        setScaleY(scaleY() + (growing ? GROW_Y : -SHRINK_Y));
        ++_counter;
        setAlpha(std::min(1.0, _counter / 10.0));
        if (_counter > INTRO_LAST) {
            setScaleX(_sign);
            setScaleY(1);
            _phase = Phase::None;
            listenToFrames(false);
            // This comes last because startIdle may set a new phase and listen again, which the
            // two lines above would undo.
            startIdle();
        }
    } else if (_phase == Phase::Outro) {
        // The intro's steps with the sign reversed: the figure swells a little, then shrinks away.
        const bool shrinking = _counter <= GROWING_UNTIL;
        setScaleX(scaleX() - (shrinking ? GROW_X : -SHRINK_X) * _sign);
        setScaleY(scaleY() - (shrinking ? GROW_Y : -SHRINK_Y));
        // Counter 12 gives 1, counter 7 gives 0.5, and from 2 down the figure is fully
        // transparent.
        setAlpha(std::max(0.0, (_counter - 2) / 10.0));
        --_counter;
        if (_counter < 0) {
            _phase = Phase::None;
            listenToFrames(false);
            if (const Ref<DialogItem> dialog = parent().as<DialogItem>()) {
                dialog->setVisible(false);
            }
        }
    }
}

void StillPuppet::dispose() {
    listenToFrames(false);
    _phase = Phase::None;
    Sprite::dispose();
}

// VelannePuppet

VelannePuppet::VelannePuppet(std::string body, bool mirrored) : StillPuppet(std::move(body), {80, 150}, {}, mirrored) {}

void VelannePuppet::construct() {
    StillPuppet::construct();
    _blink = addPart("icon_perso_blink");
    _blink->setVisible(false);
}

void VelannePuppet::startIdle() {
    // The counter goes on from the intro's.
    _phase = Phase::Idle;
    listenToFrames(true);
}

void VelannePuppet::stopIdle() {
    if (_phase == Phase::Idle) {
        _phase = Phase::None;
        listenToFrames(false);
    }
}

void VelannePuppet::onFrame() {
    if (_phase == Phase::Idle) {
        idleFrame();
    } else {
        StillPuppet::onFrame();
    }
}

void VelannePuppet::idleFrame() {
    setScaleX(scaleXSign());
    setScaleY(1);
    ++_counter;
    _blink->setVisible(blinksAt(_counter));
    if (_counter >= CYCLE) {
        _counter = 0;
    }
}

// LovelyVelanne

LovelyVelanne::LovelyVelanne(bool mirrored) : VelannePuppet("icon_perso", mirrored) {}

void LovelyVelanne::construct() {
    VelannePuppet::construct();
    _mouth = addPart("icon_perso_mouth");
    _mouth->setVisible(false);
}

void LovelyVelanne::startIdle() {
    VelannePuppet::startIdle();
    _words = WORDS;
}

void LovelyVelanne::idleFrame() {
    VelannePuppet::idleFrame();
    // The intro leaves the counter at 13, so the first idle frame is 14, and 14 / 8 = 1 is odd:
    // the mouth opens at once for frames 14 and 15, then for 24 to 31, 40 to 47 and 56 to 63.
    const bool speakingFrame = (_counter / MOUTH_PERIOD) % 2 == 1;
    if (!speakingFrame) {
        _mouthRun = false;
        _mouth->setVisible(false);
        return;
    }
    if (!_mouthRun) {
        // A new run of speaking frames opens the mouth again only while words remain.
        _mouthRun = true;
        // Counting from 3 down through 0 gives four openings. After that _words stays at -1 and
        // the mouth stays shut until startIdle sets it again.
        if (_words >= 0) {
            --_words;
            _mouth->setVisible(true);
        }
    }
}

// The phone layout's figures

StandingVelanne::StandingVelanne()
    : StillPuppet("icon_perso_stand", STANDING_ANCHOR,
                  {settingsContext().WIDTH / 2.0, settingsContext().VARIABLE_SMART_HEIGHT - STANDING_RAISE}) {}

// The anchor's x is 0, so the picture extends to the right of xpos, or to its left when mirrored.
SittingVelanne::SittingVelanne(double xpos, bool mirrored)
    : StillPuppet("icon_perso_sit", SITTING_ANCHOR, {xpos, settingsContext().VARIABLE_SMART_HEIGHT - SITTING_RAISE},
                  mirrored) {}

}
