/*
 * Moves a set of dot images along the paths of a loaded clip, whose own numbered children serve
 * only as hidden guides. play() puts clip and dots on the stage and copies the positions on each
 * frame until the clip ends or dispose() is called; both take everything off through remove().
 * Without the clip, play() does nothing.
 */
#include "features/phone/SmartHKParticles.h"

#include "features/phone/Discard.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/loader/Classes.h"
#include "platform/display/DisplayEvent.h"
#include "platform/display/GpuStage.h"
#include "ui/effects/FxParts.h"

namespace quarrow::inline features {
namespace {

constexpr double DOT_SCALE = 1.5;
constexpr double DESIGN_HEIGHT = 960;

std::string dotName(std::size_t index) {
    return "_p" + std::to_string(index);
}

}

void SmartHKParticles::construct() {
    Object::construct();
    _clip = Classes::getClip("smart.HKParticleAnimation");
    if (!_clip) {
        return;
    }
    fitStage();
    _playback = make<TimedClipController>(
        _clip, make<TimedClipParams>(1, std::string(), false,
                                     TimedClipParams::EndCallback{this, [this](const Ref<Clip>&) { remove(); }}));
    _playback->stop();
    // The names must run on from "_p0" without a gap, since the first one missing ends the count.
    for (std::size_t index = 0; _clip->childByName(dotName(index)); ++index) {
        const Ref<Image> dot = FxParts::centeredImage("fx_particle_dot");
        dot->setScale(DOT_SCALE);
        dot->setTouchable(false);
        _dots.push_back(dot);
    }
}

void SmartHKParticles::fitStage() {
    if (_clip) {
        // Stretches the guides to the stage's height: at 1200 the scale is 1200 / 960 = 1.25.
        _clip->setScaleY(settingsContext().VARIABLE_SMART_HEIGHT / DESIGN_HEIGHT);
    }
}

void SmartHKParticles::play() {
    const Ref<Sprite> parent = _gpuParent;
    if (!_clip || !parent || disposed()) {
        return;
    }
    GpuStage::instance().overlay()->addChild(_clip);
    for (const Ref<Image>& dot : _dots) {
        parent->addChild(dot);
    }
    // Playing again before the end restarts the clip without adding a second frame listener.
    if (!std::exchange(_following, true)) {
        _clip->on(DisplayEvent::ENTER_FRAME, this, &SmartHKParticles::follow);
    }
    _playback->gotoAndPlay(1);
    // Places the dots at once, so that they don't show at their old positions until the next
    // frame.
    follow();
}

void SmartHKParticles::follow() {
    for (std::size_t index = 0; index < _dots.size(); ++index) {
        if (const Ref<DisplayObject> child = _clip->childByName(dotName(index))) {
            // The dots aren't children of the clip, so its vertical scale is applied by hand: a
            // guide at 400 under a scale of 1.25 puts its dot at 500.
            _dots[index]->setPosition(child->x(), child->y() * _clip->scaleY());
            child->setVisible(false);
        }
    }
}

// Also runs when nothing is playing, as from dispose(). Resetting _following lets the next play()
// listen again.
void SmartHKParticles::remove() {
    if (_clip) {
        _clip->off(DisplayEvent::ENTER_FRAME, this);
        _clip->removeFromParent();
    }
    _following = false;
    for (const Ref<Image>& dot : _dots) {
        dot->removeFromParent();
    }
}

void SmartHKParticles::dispose() {
    remove();
    if (_playback) {
        std::exchange(_playback, nullptr)->dispose(false);
    }
    for (Ref<Image>& dot : _dots) {
        discard(dot);
    }
    _dots.clear();
    Object::dispose();
}

}
