/*
 * Carries a grid from the end of its intro to its saved result. gameReady sets the state to
 * playing; checkWin and lose set it back to idle, close the session, announce the end and save it.
 * A retry or a tutorial restart saves the old grid itself and goes back to startGame, and a retry
 * that waited for a life to be bought resumes once the popups are gone.
 */
#include "domain/analytics/LogEvent.h"
#include "domain/analytics/LogModel.h"
#include "domain/analytics/TamselAppEventManager.h"
#include "domain/economy/MobileReward.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "domain/tuning/TuningController.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/play/GameController.h"
#include "features/play/LevelCode.h"
#include "features/play/SkillSamples.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "ui/screens/ISettingsView.h"

namespace quarrow::inline features {
namespace {

// Scores grow with time, so a lower one is better: an elapsed time of 42 gives 420.
constexpr int SCORE_UNITS_A_SECOND = 10;
constexpr int LAST_TUTORIAL_STEP = 9;
// Step indices start at 0, so a map's last step is 14, and LAST_TUTORIAL_STEP is the tenth step.
constexpr int STEPS_A_MAP = 15;

std::string appLevelCode(const SessionModel& session) {
    return levelCode({.bonusPage = session.isBonusContext(),
                      .legendary = session.isHardQuest(),
                      .seasonIndex = session.currentSeasonIndex(),
                      .mapIndex = session.currentMapIndex(),
                      .stepIndex = session.current()->localScopeIdx()});
}

}

void GameController::gameReady() {
    _gameState = STATE_PLAYING;
    _sessionModel->startTime();
    if (!settingsContext().CLASSIC_HAS_FOCUS) {
        _dispatcher->bubble(GameEvent::GAME_HIDE);
    }
}

void GameController::checkWin() {
    // A grid without a solution is never won, whatever its cells hold.
    if (!isPlaying() || !_sessionModel->current()->hasSolution() || !_sessionModel->current()->isFinished()) {
        return;
    }
    // Idle comes before the events, so a listener that calls checkWin or lose again is turned away
    // and the grid ends once.
    _gameState = STATE_IDLE;
    _sessionModel->close();
    const bool lastGrid = _sessionModel->isLastGrid();
    _dispatcher->bubble(GameEvent::GAME_ENDED_EVENT, {.win = true, .lastGrid = lastGrid});
    SkillSamples::updateVelocity(*_sessionModel);
    SkillSamples::updateAccuracy(*_sessionModel, *_logModel, LoseType::None);
    if (lastGrid) {
        completeStep();
    } else {
        constexpr int UNCHANGED = GameplaySessionController::UNCHANGED;
        // Map and step stay as they are and only the grid index moves, say from 0 to 1; the next
        // startGame builds its grid from it.
        _scope->preInit(UNCHANGED, UNCHANGED, _scope->gridScopeIdx() + 1);
        _dispatcher->bubble(GameEvent::TRIGGER_GRID_TRANSITION);
    }
    // Comes last because it records the number of lives, and completeStep has just rewarded one.
    saveEndOfGrid(true);
}

void GameController::completeStep() {
    _gameModel->hpCache()->doReward({MobileReward::TYPE_HP, 1});
    recordStep(_sessionModel->elapsedTime() * SCORE_UNITS_A_SECOND);
    // The result must be recorded before this, or the save would miss it.
    _progressController->save();
    _dispatcher->bubble(GameEvent::TRIGGER_END_STEP);
    if (_scope->isNewProgress()) {
        logNewProgress();
    }
}

void GameController::recordStep(int score) {
    _scope->addScore(score);
}

void GameController::logNewProgress() {
    const SessionModel& session = *_sessionModel;
    TamselAppEventManager& events = TamselAppEventManager::instance();
    const std::string code = appLevelCode(session);
    const int step = session.current()->localScopeIdx();
    // One step can send several events: index 9 on the first map logs the end of the tutorial and
    // the level, index 14 on any map logs the episode and the level.
    if (SkillSamples::isOnFirstMap(session) && step == LAST_TUTORIAL_STEP) {
        events.logTamselTutoCompleted();
    }
    if (step + 1 == STEPS_A_MAP) {
        _dispatcher->bubble(LogEvent::MAP_COMPLETED);
        events.logCompletedEpisode(code);
    }
    events.logLevelAchieved(code);
}

void GameController::checkTimeout() {
    const int limit = _sessionModel->tuningController()->timeLimit();
    // A limit of 0 or less means no limit. With a limit of 60, the grid is lost at 60, not after
    // it.
    if (limit > 0 && _sessionModel->elapsedTime() >= limit) {
        lose(LoseType::Time);
    }
}

void GameController::lose(LoseType loseType) {
    if (!isPlaying()) {
        return;
    }
    _gameState = STATE_IDLE;
    _scope->lose();
    _sessionModel->close();
    SkillSamples::updateAccuracy(*_sessionModel, *_logModel, loseType);
    _dispatcher->bubble(GameEvent::GAME_ENDED_EVENT, {.loseType = loseType, .lastGrid = _sessionModel->isLastGrid()});
    saveEndOfGrid(false, loseType);
}

void GameController::saveEndOfGrid(bool won, LoseType loseType) {
    _sessionModel->saveEndOfGrid(_gameModel->hpCache()->hp(), won, loseType);
}

void GameController::refundFirstUseLife() {
    // During the first use a retry or a quit gives the life back. Both callers do this before the
    // end of the grid is saved, so that the saved count includes it.
    if (!TutorialState::EoFUE()) {
        _gameModel->hpCache()->winHp(1);
    }
}

void GameController::retryCallback() {
    refundFirstUseLife();
    _dispatcher->bubble(GameEvent::GAME_RESTARTING_EVENT);
    saveEndOfGrid(false, LoseType::Retry);
    // Takes a life like any other start, and may open the out-of-lives popup instead; hkBought
    // then picks the retry up.
    startGame({.isRetry = true});
}

void GameController::quitCallback() {
    refundFirstUseLife();
    lose(LoseType::Quit);
}

void GameController::restartTuto(bool forced) {
    _dispatcher->bubble(GameEvent::GAME_RESTARTING_EVENT);
    saveEndOfGrid(false, forced ? LoseType::RetryFueForced : LoseType::RetryFue);
    startGame({.fromTuto = true, .fromTutoButton = true});
}

bool GameController::pause(bool displayPauseMsgBox) {
    const bool allowed = TutorialGate::instance().isPauseAllowed();
    if (allowed) {
        _dispatcher->bubble(GameEvent::GAME_PAUSE);
    }
    _sessionModel->pauseTime(true);
    // The panel depends on the caller's wish alone: it opens even when the tutorial holds back
    // GAME_PAUSE.
    if (const auto panel = settingsView(); panel && displayPauseMsgBox) {
        panel->setExpended();
    }
    return allowed;
}

bool GameController::resumeGame() {
    const bool allowed = TutorialGate::instance().isPauseAllowed();
    // During the intro the clock stays stopped, as gameReady is to start it; starting it here
    // would count the intro as play.
    if (isPlaying()) {
        if (allowed) {
            _dispatcher->bubble(GameEvent::GAME_RESUME);
        }
        _sessionModel->startTime();
    }
    return allowed;
}

void GameController::hkBought(const HealthKitBought& kit) {
    _gameModel->hpCache()->doReward({MobileReward::TYPE_HP, kit.hpGain});
    if (kit.fromRetry) {
        // Popups may still be open after the purchase, so the retry waits for the last to go. The
        // direct call covers the case where none is left and the event would not come.
        MessageBoxManager::instance().on(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this,
                                         &GameController::onHpPurchasedForRetry);
        onHpPurchasedForRetry();
    }
}

void GameController::onHpPurchasedForRetry() {
    MessageBoxManager& popups = MessageBoxManager::instance();
    if (popups.messageBoxCount() == 0) {
        // Dropped before the start, or the next time the popups run out another retry would begin.
        popups.off(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this, &GameController::onHpPurchasedForRetry);
        startGame({.isRetry = true});
    }
}

}
