/*
 * Refreshes the display of one grid on each frame and raises its time-based events. advanceTime
 * reads the elapsed time from the session model, updates the clock and the overlay, and then lets
 * the controller check the time limit. The session seen at construction is kept, and frames are
 * ignored once the model holds another.
 */
#include "features/play/GridFrameFeed.h"

#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/board/hud/TimeUpContainer.h"

#include <fmt/format.h>

namespace quarrow::inline features {
namespace {

constexpr int INACTIVITY_COOLDOWN = 15;
constexpr int FRAMES_A_LIVES_REFRESH = 60;

std::string clockText(int seconds) {
    // 65 seconds give 01:05, and 3725 seconds give 01:02:05; hours appear only from 3600 seconds
    // on.
    const std::string minutes = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return seconds >= 3600 ? fmt::format("{:02}:{}", seconds / 3600, minutes) : minutes;
}

}

void GridFrameFeed::showTime() {
    const int elapsed = _play->sessionModel->elapsedTime();
    const int limit = _play->timeLimit();
    // With a limit the clock counts down and stops at zero: 290 seconds of 300 show 00:10. A limit
    // of 0 or less means none, and the clock counts up.
    _play->hud().setTimeTxt(clockText(limit > 0 ? std::max(0, limit - elapsed) : elapsed));
}

void GridFrameFeed::advanceTime(double /*seconds*/) {
    // While the screen leaves, the clocks are already those of the next grid.
    if (!_play->view || _play->sessionModel->current() != _session) {
        return;
    }
    const int elapsed = _play->sessionModel->elapsedTime();
    showTime();
    _play->hud().updateNumericGameTime(elapsed);
    const Ref<TimeUpContainer> overlay = _play->hud().timeupContainer();
    if (overlay) {
        overlay->update(elapsed);
        checkHurryUp(*overlay);
        checkInactivity();
    }
    _play->gameController->checkTimeout();
    if (overlay) {
        overlay->updateRemainingFreezeTime(_play->sessionModel->remainingFreezeTime());
    }
    if (_play->clocksRun) {
        refreshLives();
    }
}

void GridFrameFeed::checkHurryUp(const TimeUpContainer& overlay) {
    if (_play->clocks().timeRemainingBeforeHurryup1() < overlay.timeUpDelayIntroHurryUp1()) {
        _play->hud().triggerHurryUp();
        _play->dispatcher->dispatch(GameEvent::HURRY_UP);
    }
}

void GridFrameFeed::checkInactivity() {
    const bool hand = TutorialGate::instance().showTutoHintHand();
    // The level is the index into the table and must be from 0 to 6, as at() throws beyond that.
    const int limit =
        hand ? INACTIVITY_TIME_TUTO_HAND.at(static_cast<std::size_t>(_play->scope->level())) - 1 : INACTIVITY_TIME;
    // A limit of 0, from a table entry of 1, passes the cooldown, whose delay would be 0 as well.
    if ((_inactivityCooldown && limit >= 1) || _play->clocks().inactivityTimeSeconds() <= limit) {
        return;
    }
    _inactivityCooldown = true;
    // An idle player gets the booster prompt after more than 20 seconds, then again about every
    // 15.
    AnimationClock::main().delayedCall(hand ? limit : INACTIVITY_COOLDOWN,
                                       {this, [this] { _inactivityCooldown = false; }});
    _play->dispatcher->dispatch(GameEvent::INACTIVITY, {.tutoHand = hand, .boosterPrompt = !hand});
}

void GridFrameFeed::refreshLives() {
    // The counter advances on each call, but the lives are updated only on every 60th.
    if (_play->clocks().incrementFrameAccumulator() % FRAMES_A_LIVES_REFRESH == 0 &&
        _play->gameModel->hpCache()->update()) {
        _play->showLives(true);
    }
}

}
