/*
 * Shows the word of praise with a sound and scenery, then completes, moving the word up first if
 * _moveUp is set. The end of the scenery, not of the word's tween, drives onEffectEnd(). A skip
 * takes the other way out, through fadeOut().
 */
#include "features/gridflow/treasure/TreasureCongrats.h"

#include "features/gridflow/GridFlowParts.h"
#include "features/gridflow/treasure/TreasureReveal.h"
#include "platform/audio/SoundChannel.h"
#include "platform/tween/Tweens.h"

namespace quarrow::inline features {
namespace {

constexpr double STEP_TIME = 0.2;

}

void TreasureCongrats::construct() {
    CongratsPiece::construct();
    addChild(_word)->setAlpha(0);
    _word->setScale(0.2);
}

void TreasureCongrats::trigger() {
    _timeline->append(tween(_word).to(prop::alpha, 1).to(prop::scale, 1.3).over(STEP_TIME))
        .append(tween(_word).to(prop::scale, 1).over(STEP_TIME));
    _channel = GridFlowParts::playSound(_ownTreasure ? "sound.Congratz" : "sound.TreasureWon");
    _scenery->play({this, &TreasureCongrats::onEffectEnd});
}

void TreasureCongrats::onEffectEnd() {
    if (skipped()) {
        return;
    }
    if (!_moveUp) {
        complete();
        return;
    }
    _timeline = make<Timeline>();
    // Takes the word to where TreasureReveal has its heading, then completes 0.4 s after the
    // effect ended.
    _timeline
        ->append(tween(_word)
                     .to(prop::scale, TreasureReveal::HEADING_SCALE)
                     .to(prop::y, TreasureReveal::HEADING_Y)
                     .over(STEP_TIME)
                     .ease(Ease::CubicIn))
        .wait(STEP_TIME)
        .call({this, &TreasureCongrats::complete});
}

void TreasureCongrats::onSkip(const Callback<>&, double) {
    stopSound();
    // Killed first, so that its alpha and scale tweens do not work against the fade.
    _timeline->kill();
    fadeOut(SKIP_SPEED, {this, &TreasureCongrats::complete});
}

void TreasureCongrats::stopSound() {
    if (_channel) {
        _channel->stop();
    }
}

}
