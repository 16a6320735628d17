/*
 * Plays the selector screen in and out behind wipes taken from ShapeTransitionController. The
 * intro and the outro each pick a wipe and hand it to playWipe with a follow-up; playWipe stores
 * both, blocks touches and starts the wipe, and onScreenWipeComplete later restores touch and runs
 * the follow-up. The _outro flag, once set, keeps the finished wipe on display and sends
 * directTransitionEnd down its short path.
 */
#include "features/phone/SmartSelectorScreen.h"

#include "features/phone/SmartSelectorLayout.h"
#include "platform/display/GpuStage.h"
#include "platform/tween/Tweens.h"

// The screen's own entrance and exit by the shared wipes.

namespace quarrow::inline features {

using namespace selector;

// With the flag set, done runs before the wipe starts, so the caller does not wait for the intro
// to finish.
void SmartSelectorScreen::directTransitionStart(const Callback<>& done) {
    if (!_params->playCloudzIntro) {
        ScreenCommon::directTransitionStart(done);
        return;
    }
    setAlpha(1);
    if (classicContainer) {
        classicContainer->setAlpha(1);
    }
    done();
    playCloudzIntro();
}

void SmartSelectorScreen::playCloudzIntro(const Callback<>& done) {
    const Ref<ShapeTransition>& wipe = ShapeTransitionController::instance().leftToRight();
    if (!wipe) {
        if (done) {
            done();
        }
        return;
    }
    playWipe(wipe, true, {this, [this, done] {
                              // The screen may have left the stage while the wipe ran; the stage
                              // colour is then left alone.
                              if (stage()) {
                                  GpuStage::instance().setColor(0);
                              }
                              if (_filler) {
                                  _filler->setVisible(true);
                                  _filler->setAlpha(0);
                                  tween(_filler).to(prop::alpha, BAND_ALPHA).over(BAND_FADE);
                              }
                              if (done) {
                                  done();
                              }
                          }});
}

void SmartSelectorScreen::playCloudzOutro(const Callback<>& done) {
    const Ref<ShapeTransition>& wipe = ShapeTransitionController::instance().rightToLeft();
    // Set before the check for a wipe, so that directTransitionEnd takes the outro path even when
    // there is nothing to play.
    _outro = true;
    if (!wipe) {
        done();
        return;
    }
    playWipe(wipe, false, {this, [this, done] {
                               setVisible(false);
                               done();
                           }});
}

void SmartSelectorScreen::onScreenWipeComplete() {
    // The controller may hand out the same wipe again, and a listener left on it would answer that
    // later run too.
    _screenWipe->off(ShapeTransition::COMPLETE, this);
    setTouchable(true);
    // An outro's wipe stays over the stage until the next screen lies over it, and the panel stays hidden until that
    // screen shows it, so that nothing but the wipe shows while that screen loads.
    if (!_outro) {
        _screenWipe->removeFromParent();
        setSettingsShown(true);
    }
    // The member is emptied before the call, so a follow-up that starts another wipe can store its
    // own callback without losing it.
    if (const Callback<> finished = std::exchange(_screenWipeDone, {})) {
        finished();
    }
}

void SmartSelectorScreen::playWipe(const Ref<ShapeTransition>& wipe, bool backwards, const Callback<>& done) {
    _screenWipe = wipe;
    _screenWipeDone = done;
    setSettingsShown(false);
    setTouchable(false);
    GpuStage::instance().setColor(WIPE_STAGE_COLOR);
    // The wipe goes beside the screen, not inside it, so it still shows after the outro's
    // follow-up hides the screen.
    if (parent()) {
        parent()->addChild(wipe);
    }
    wipe->on(ShapeTransition::COMPLETE, this, &SmartSelectorScreen::onScreenWipeComplete);
    backwards ? wipe->playReverse(true) : wipe->play(true);
}

void SmartSelectorScreen::directTransitionEnd(const Callback<>& done) {
    if (!_outro) {
        ScreenCommon::directTransitionEnd(done);
        return;
    }
    setAlpha(1);
    // onScreenWipeComplete turned touch back on at the end of the outro's wipe, so it is turned
    // off again here.
    setTouchable(false);
    refreshStageColor();
    done();
}

}
