/*
 * Takes the welcome clip through three stages with one player: the intro runs to its stop, a still
 * waits for a click on the clip's button, and the outro ends in finish(). Each stage sets up the
 * next, so a step left out halts the chain.
 */
#include "features/intro/WelcomeController.h"

#include "platform/input/MouseEvents.h"
#include "ui/effects/clip/TimedClipController.h"

namespace quarrow::inline features {

WelcomeController::WelcomeController(const Ref<Clip>& clip, const Ref<IntroScreen>& screen)
    : _clip(clip), _screen(screen) {
    // Refused here because construct() and waitForPlayer() use the clip without a further check.
    if (!clip) {
        throw std::invalid_argument("The welcome MB clip is not available!");
    }
}

WelcomeController::~WelcomeController() = default;

void WelcomeController::construct() {
    _screen->fContainer()->addChild(_clip)->setPosition(IntroScreen::CLIP_ORIGIN);
    _player = make<TimedClipController>(_clip, make<TimedClipParams>("intro", "intro"));
    _player->play();
    _player->once(TimedClipController::EVENT_STOP, this, &WelcomeController::waitForPlayer);
}

void WelcomeController::waitForPlayer() {
    _player->setParamsAndStop(make<TimedClipParams>("Stop", "Stop"));
    // Listens once, so a second click can't restart the outro.
    _clip->child("playButton")->once(MouseEvent::CLICK, this, &WelcomeController::playOutro);
}

void WelcomeController::playOutro() {
    _player->setParamsAndPlay(
        make<TimedClipParams>("outro", "outro", false, TimedClipParams::EndCallback{this, &WelcomeController::finish}));
}

void WelcomeController::finish() {
    _player->dispose(false);
    _screen->dispatch(IntroScreen::COMPLETE);
}

}
