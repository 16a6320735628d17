/*
 * Derives all play times from one pausable game clock and a small freeze ledger. A freeze never
 * stops that clock: _freezeEnd holds the reading at which it ends, _totalFreezeTime the sum
 * granted, and gameTime() subtracts the part already used up. The main loop timer only announces
 * the end of a freeze, so the arithmetic stays right without it. pause() drops that timer and
 * start() arms it again for the rest. A second clock, with the frame counter, yields the frame
 * rate.
 */
#include "domain/session/GameplayTimeController.h"

#include "domain/tuning/TuningController.h"
#include "lumo/context/events/GridEvents.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Numbers.h"
#include "platform/core/Timer.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace quarrow::inline domain {
namespace {

constexpr std::int64_t MS_PER_SECOND = 1000;
constexpr std::int64_t MAX_FREEZE_MS = 999'000;

// Each hurry-up warning lasts a share (A) of the limit, rounded up to a multiple (B) of seconds, and needs a limit of
// at least MIN seconds.
constexpr double A_H1 = 0.16;
constexpr double B_H1 = 10;
constexpr int MIN_H1 = 20;
constexpr double A_H2 = 0.05;
constexpr double B_H2 = 5;
constexpr int MIN_H2 = 200;
constexpr double MIN_SECONDS_BETWEEN_WARNINGS = 10;

// A limit of 300 with share 0.16 and multiple 10 gives 48, or 4.8 multiples, which rounds up to 5
// and so to 50 seconds.
double warningLength(int limit, double share, double multiple) {
    return std::ceil(limit * share / multiple) * multiple;
}

int wholeSeconds(std::int64_t ms) {
    return static_cast<int>(ms / MS_PER_SECOND);
}

}

GameplayTimeController::GameplayTimeController(const Ref<EventDispatcher>& dispatcher,
                                               const Ref<TuningController>& tuningController)
    : _dispatcher(dispatcher), _tuningController(tuningController) {
    reset();
}

std::string GameplayTimeController::formatTime(int seconds) {
    const int hours = seconds / 3600 % 24;
    const std::string rest = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return hours > 0 ? fmt::format("{}:{}", hours, rest) : rest;
}

void GameplayTimeController::start() {
    Log::debug("GTC: start!");
    _gameClock.start();
    _realClock.start();
    // Empty only before the first start after a reset. A resume keeps the old reading, so
    // inactivity continues from where the pause interrupted it.
    if (!_lastActivity) {
        resetInactivity();
    }
    // The flag covers a freeze that ran out just before a pause took its timer away: the timer is
    // armed with nothing left, and the event still goes out.
    if (remainingFreezeTime() > 0 || _owesUnfrozenEvent) {
        armFreezeTimer();
    }
}

void GameplayTimeController::pause(bool pauseRealTime) {
    Log::debug("GTC: paused!");
    _gameClock.pause();
    if (pauseRealTime) {
        _realClock.pause();
    }
    // The timer belongs to the main loop and would run on while the game clock stands still,
    // ending the freeze too early.
    disposeAndReset(_freezeTimer);
}

void GameplayTimeController::reset() {
    Log::debug("GTC: reset!");
    clearFreeze();
    clearFps();
    _gameClock.reset();
    _lastActivity.reset();
    // clearFreeze() takes back only the unused part. The used part must go too, or the game time
    // would start below zero.
    _totalFreezeTime = 0;
}

int GameplayTimeController::gameTimeSeconds() const {
    return wholeSeconds(gameTime());
}

double GameplayTimeController::timeRemainingBeforeTimeUp() const {
    return timeLimit() > 0 ? timeLimit() - gameTimeSeconds() : NONE;
}

double GameplayTimeController::timeHurryUp1() const {
    if (!_hurryUp1) {
        _hurryUp1 = timeLimit() >= MIN_H1 ? warningLength(timeLimit(), A_H1, B_H1) : NONE;
    }
    return *_hurryUp1;
}

// With a limit of 320 the first warning lasts 60 seconds and this one 20, which is under 60 - 10
// and so is kept.
double GameplayTimeController::timeHurryUp2() const {
    if (!_hurryUp2) {
        const double length = warningLength(timeLimit(), A_H2, B_H2);
        _hurryUp2 = timeLimit() >= MIN_H2 && length < timeHurryUp1() - MIN_SECONDS_BETWEEN_WARNINGS ? length : NONE;
    }
    return *_hurryUp2;
}

// With a limit of 320 and 100 seconds played, 220 remain, and the 60 second warning is 160 seconds
// away. The result turns negative once the warning has begun.
double GameplayTimeController::timeRemainingBeforeHurryup1() const {
    return timeLimit() >= MIN_H1 ? timeRemainingBeforeTimeUp() - timeHurryUp1() : NONE;
}

double GameplayTimeController::timeRemainingBeforeHurryup2() const {
    return timeLimit() >= MIN_H2 ? timeRemainingBeforeTimeUp() - timeHurryUp2() : NONE;
}

void GameplayTimeController::addFreezeTimeSeconds(int amount, bool isBooster) {
    disposeAndReset(_freezeTimer);
    const std::int64_t now = actualGameTime();
    const std::int64_t before = remainingFreezeTimeAt(now);
    const std::int64_t after = std::min(MAX_FREEZE_MS, before + amount * MS_PER_SECOND);
    // Only the time really gained is booked. With 990 seconds left, adding 20 stops at 999 and
    // books 9.
    _totalFreezeTime += after - before;
    _freezeEnd = now + after;

    if (const int seconds = remainingFreezeTimeSeconds(); seconds > 0) {
        armFreezeTimer();
        _dispatcher->bubble(GameEvent::GAME_FROZEN_EVENT, {.delay = seconds, .isBooster = isBooster});
    }
}

void GameplayTimeController::clearFreeze() {
    // Must precede the reset of _freezeEnd, after which nothing would seem left and the game time
    // would jump back by the unused part. A 10 second freeze cleared after 4 leaves 4 booked.
    _totalFreezeTime -= remainingFreezeTime();
    _freezeEnd.reset();
    disposeAndReset(_freezeTimer);
    _owesUnfrozenEvent = false;
    // The warning lengths are kept from their first read, so a changed time limit takes effect
    // only after this.
    _hurryUp1.reset();
    _hurryUp2.reset();
}

std::int64_t GameplayTimeController::gameTime() const {
    // One reading for both terms, or a frozen time could flicker by a millisecond.
    const std::int64_t now = actualGameTime();
    // At reading 30000, with 10000 granted and 4000 left, 6000 are used up and the result is
    // 24000. During a freeze both terms grow alike, so it stands still.
    return now - (_totalFreezeTime - remainingFreezeTimeAt(now));
}

std::int64_t GameplayTimeController::remainingFreezeTimeAt(std::int64_t reading) const {
    if (_freezeEnd && *_freezeEnd < reading) {
        _freezeEnd.reset();
    }
    return _freezeEnd ? *_freezeEnd - reading : 0;
}

int GameplayTimeController::remainingFreezeTimeSeconds() const {
    // Half a second is added before truncation, so a 5 second freeze read a moment later, at 4999,
    // still counts as 5.
    return wholeSeconds(remainingFreezeTime() + MS_PER_SECOND / 2);
}

int GameplayTimeController::accumulatedFreezeTimeSeconds() const {
    return wholeSeconds(accumulatedFreezeTime());
}

void GameplayTimeController::resetInactivity() {
    Log::debug("GTC: Inactivity reset!");
    _lastActivity = actualGameTime();
}

int GameplayTimeController::inactivityTimeSeconds() const {
    return wholeSeconds(actualGameTime() - _lastActivity.value_or(0));
}

int GameplayTimeController::incrementFrameAccumulator() {
    return _frames += _realClock.isRunning() ? 1 : 0;
}

int GameplayTimeController::fps() const {
    return _realClock.time() > 0 ? toInt32(_frames / _realClock.timeSeconds()) : 0;
}

void GameplayTimeController::clearFps() {
    _frames = 0;
    _realClock.reset();
}

int GameplayTimeController::timeLimit() const {
    return _tuningController->initialized() ? _tuningController->timeLimit() : 0;
}

void GameplayTimeController::armFreezeTimer() {
    disposeAndReset(_freezeTimer);
    _owesUnfrozenEvent = true;
    _freezeTimer = MainLoop::instance().after(static_cast<double>(remainingFreezeTime()),
                                              {this, &GameplayTimeController::endFreeze});
}

void GameplayTimeController::endFreeze() {
    disposeAndReset(_freezeTimer);
    // Cleared before the event, so that a freeze added by a listener keeps the flag and timer it
    // sets.
    _owesUnfrozenEvent = false;
    _dispatcher->bubble(GameEvent::GAME_UNFROZEN_EVENT);
}

}
