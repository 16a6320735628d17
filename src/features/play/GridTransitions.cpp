/*
 * Carries the game from the end of one grid to whatever follows: a retry, a continue, the next
 * grid, the map or a bonus page. Game events start an animation on the board and a timer; when the
 * timer fires, a popup opens or the next grid starts, and the popup's events choose the way out.
 * Only one transition popup may be held in _curMB at a time, so each way out calls disposeCurMB()
 * before moving on. _retry links a retry or continue to the start or resume event that follows it.
 * The timed steps go through restart(), which drops them if their screen has been replaced.
 */
#include "features/play/GridTransitions.h"

#include "domain/analytics/LogController.h"
#include "domain/economy/MobileReward.h"
#include "domain/gamedata/BaseItemInfo.h"
#include "domain/gamedata/StaticData.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/session/SessionModelDefs.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/board/hud/TimeUpContainer.h"
#include "features/gridflow/endstep/ClassicStepWinMessageBox.h"
#include "features/gridflow/endstep/ClassicTreasureStepWinMessageBox.h"
#include "features/gridflow/endstep/StepEndFormater.h"
#include "features/gridflow/lose/ClassicEndStepLoseMessageBox.h"
#include "features/gridflow/mission/ClassicPreliminaryWinMessageBox.h"
#include "features/gridflow/mission/GridTransitionFormater.h"
#include "lumo/context/TamselABTests.h"
#include "lumo/context/TamselRandTest.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MBQDefinitions.h"
#include "lumo/sounds/SoundManager.h"
#include "lumo/time/OneShotTimer.h"
#include "platform/core/MainLoop.h"
#include "platform/core/RandomSource.h"
#include "platform/inject/Wiring.h"
#include "platform/tween/Tweens.h"
#include "ui/screens/ISettingsView.h"
#include "ui/widgets/counters/MenuPpCounter.h"

namespace quarrow::inline features {
namespace {

constexpr double CRACK_MS = 1100;
constexpr double SHINE_MS = 1100;
constexpr double TUTORIAL_SHINE_DELAY_MS = 1000;
constexpr double OUT_OF_LIVES_EXIT_MS = 1000;
constexpr double DISAPPEAR_DELAY = 0.35;

// The two lists are paired by index, so an entry added to one needs its partner at the same place
// in the other. The index is drawn from the size of the wordings, and at() throws if the sounds
// are fewer.
constexpr std::array CONGRATS_WORDINGS{N_("Good!"), N_("Good Job!"), N_("Great!"), N_("That's it!")};
constexpr std::array CONGRATS_SOUNDS{"grid_fue_good", "grid_fue_goodjob", "grid_fue_great", "grid_fue_thatsit"};

std::optional<std::string> treasureShareLetter() {
    return TamselRandTest::instance().getVal(TamselRandTest::SHARE_FIND_TREASURE);
}

}

// Picks the continue item of the matching category whose nbContinues() is closest to the number
// already taken. On a tie the later item wins, and an exact match is kept. With items for 0, 1 and
// 3 and 2 taken, the distances are 2, 1 and 1, so the item for 3 is chosen; with 7 taken it is
// again the one for 3. The result is empty if the category has no item.
Ref<BoContinue> continueItemFor(LoseType loseType, int continuesTaken) {
    Ref<BoContinue> best;
    int bestDistance = std::numeric_limits<int>::max();
    for (const Ref<BaseItemInfo>& item :
         StaticData::instance().itemInfos().getItemsByType(ItemInfoTypes::CONTINUE_ITEM)) {
        const auto candidate = item.as<BoContinue>();
        const int distance = std::abs(candidate->nbContinues() - continuesTaken);
        if (candidate->category() == static_cast<int>(loseType) && distance <= bestDistance && bestDistance > 0) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

void GridTransitions::wire(Wiring& wiring) {
    wiring.handle(GameEvent::GAME_STARTED_EVENT, &GridTransitions::onGameStarted);
    wiring.handle(GameEvent::GAME_SUSPENDED_EVENT, [this] { _play->clocksRun = false; });
    wiring.handle(GameEvent::GAME_RESUME, &GridTransitions::onGameResumed);
    wiring.handle(GameEvent::GAME_RESTARTING_EVENT, [this] { _play->showLives(false); });
    wiring.handle(GameEvent::GAME_ENDED_EVENT, &GridTransitions::onGameEnded);
    wiring.handle(GameEvent::TRIGGER_GRID_TRANSITION, &GridTransitions::onGridTransition);
    wiring.handle(GameEvent::TRIGGER_END_STEP, &GridTransitions::onEndStep);
    wiring.handle(GameEvent::CONTINUE_EVENT, &GridTransitions::continueHanlder);
}

void GridTransitions::onGameStarted() {
    restoreSettingsPanel();
    // The exchange makes a repeated start event harmless to a pause set in between: the pause is
    // lifted only when the clocks were not yet running. With no screen, clocksRun is left
    // untouched.
    if (_play->view && !std::exchange(_play->clocksRun, true)) {
        _play->view->setPauseMode(false);
    }
}

void GridTransitions::onGameResumed() {
    // A resume lifts the pause whatever clocksRun says, unlike a start.
    restoreSettingsPanel();
    if (_play->view) {
        _play->view->setPauseMode(false);
    }
}

void GridTransitions::restoreSettingsPanel() {
    // The flag is cleared even when there is no panel, because the exchange is evaluated first.
    // Otherwise a later, unrelated start would open the panel.
    if (const auto panel = settingsView(); std::exchange(_retry, false) && panel) {
        panel->display();
    }
}

void GridTransitions::onGameEnded(const GameEnded& end) {
    _play->clocksRun = false;
    if (!_play->view) {
        return;
    }
    const Ref<TimeUpContainer> overlay = _play->hud().timeupContainer();
    // A loss on time lets the overlay play its ending before the board cracks; other losses crack
    // it at once. A win only stops the overlay here, as its transition comes with the grid
    // transition or end step event.
    if (end.loseType == LoseType::Time) {
        restart(_crackTimer, TimeUpContainer::END_ANIM_DELAY, {this, [this] { onCrackGrid(LoseType::Time); }});
        if (overlay) {
            overlay->lose(end.loseType);
        }
    } else if (!end.win) {
        onCrackGrid(end.loseType);
    }
    if (overlay) {
        overlay->stop();
    }
}

void GridTransitions::onCrackGrid(LoseType loseType) {
    // For a loss on time this reuses the timer that has just fired, so the popup comes CRACK_MS
    // after the crack begins, not after the time ran out.
    restart(_crackTimer, CRACK_MS, {this, [this, loseType] { doLoseTransition(loseType); }});
    _play->view->crack();
}

void GridTransitions::doLoseTransition(LoseType loseType) {
    requireNoPopup();
    HpModel& lives = *_play->gameModel->hpCache();
    if (lives.update()) {
        // The grid is lost, so the counter no longer includes the staked life.
        _play->showLives(false);
    }
    const bool quit = loseType == LoseType::Quit;
    // Having no lives left takes the special exit only while either of the two tutorials is still
    // to be done. A player who quits gets the ordinary popup even at 0 lives.
    if (lives.hp() == 0 && !quit && (!TutorialState::isOOHPTutoDone() || !TutorialState::ppTutoDone())) {
        loseLastFirstUseLife(loseType);
        return;
    }

    const Ref<LogController> logs = LogController::instance();
    // Both kinds of continue count towards the choice: 1 extra time and 2 medikits make 3 taken.
    // Until the pp tutorial is done, no item is offered.
    const Ref<BoContinue> item =
        TutorialState::ppTutoDone() ? continueItemFor(loseType, logs->nbExtraTime() + logs->nbMedikit()) : nullptr;
    using Popup = ClassicEndStepLoseMessageBox;
    const auto popup = make<Popup>(stepEndFormater(_play->treasure()), item,
                                   LoseOptions{.quit = quit, .timeUp = loseType == LoseType::Time});
    popup->on(Popup::EVENT_FADE_OUT, this, &GridTransitions::onFadeOut);
    popup->on(Popup::EVENT_RETRY_GRID, this, &GridTransitions::onEndStepRetry);
    popup->on(Popup::EVENT_BACK_TO_MAP, this, [this] { leave(true); });
    show(popup);
}

// Shows the lose popup without a continue item and without retry or map handlers, so the timed
// exit after its fade-out is the way on. That exit heads for the current map without asking for
// the scope, as leave() would.
void GridTransitions::loseLastFirstUseLife(LoseType loseType) {
    using Popup = ClassicEndStepLoseMessageBox;
    const auto popup =
        make<Popup>(stepEndFormater(nullptr), nullptr, LoseOptions{.timeUp = loseType == LoseType::Time});
    const auto exit = [this] {
        // The popup has to be hidden first: disposeCurMB() empties _curMB and only detaches the
        // listeners.
        _curMB->hide();
        disposeCurMB();
        TutorialGate::instance().oolFue();
        _play->gameController->goToCurrentMap();
    };
    popup->once(Popup::EVENT_FADE_OUT, this, [this, exit] {
        MainLoop::instance().after(OUT_OF_LIVES_EXIT_MS, {this, exit});
    });
    show(popup);
}

void GridTransitions::continueHanlder(const Ref<BoContinue>& item) {
    // Set before the resume event below, whose handler reads it to bring the settings panel back.
    _retry = true;
    disposeCurMB();
    if (_play->view) {
        constexpr double INTRO = TimeUpContainer::INTRO_DURATION;
        const GameplayTimeController& clocks = _play->clocks();
        // The warning is set to the earliest of its limits, leaving room for its own intro. If
        // INTRO were 2, with 40 seconds left and a hurry-up at 30, min(38, 30) gives 30; an
        // out-of-time item with a boost of 20 lowers that to 18. With 1 second left the result is
        // -1, which the max() below raises to 0.
        double announced = std::min(clocks.timeRemainingBeforeTimeUp() - INTRO, clocks.timeHurryUp1());
        if (item->category() == BoContinue::CATEGORY_OUT_OF_TIME) {
            announced = std::min(announced, BoContinue::TIME_BOOST_SECS - INTRO);
        }
        _play->hud().setTimeupContainer(std::max(0.0, announced));
        _play->view->unCrack();
    }
    _play->dispatcher->bubble(GameEvent::GAME_RESUME);
    // Particles that landed after the loss may have finished the grid.
    _play->gameController->checkWin();
}

void GridTransitions::onGridTransition() {
    _play->view->setTouchable(false);
    const bool inLesson = TutorialGate::instance().active();
    // In a lesson the shine starts 1000 ms late and the timer runs 2100 ms instead of 1100, so the
    // check comes 1100 ms after the shine begins in both cases. The two delays have to change
    // together.
    restart(_shineTimer, SHINE_MS + (inLesson ? TUTORIAL_SHINE_DELAY_MS : 0),
            {this, &GridTransitions::checkGridTransition});
    if (inLesson) {
        delayedCall(TUTORIAL_SHINE_DELAY_MS / 1000, {_play->view, &GridScreen::shine});
    } else {
        _play->view->shine();
    }
}

void GridTransitions::checkGridTransition() {
    // With tutorial transitions on, the board stays and no word is shown. Otherwise
    // doGridTransition() waits for the callback of the congratulation.
    if (TutorialGate::instance().gridTransitions()) {
        doGridTransition();
        return;
    }
    _play->view->disappear(DISAPPEAR_DELAY);
    const auto index = static_cast<std::size_t>(RandomSource::instance().below(int(CONGRATS_WORDINGS.size())));
    const Ref<Image> word =
        _play->view->congrat(_(CONGRATS_WORDINGS.at(index)), {this, &GridTransitions::doGridTransition});
    // The sound uses the index of the wording, so the voice says what is written.
    if (TamselABTests::fueVoice()) {
        SoundManager::instance().PlaySound(CONGRATS_SOUNDS.at(index));
    }
    if (_play->boosterPanel) {
        _play->boosterPanel->addChild(word);
    }
}

void GridTransitions::doGridTransition() {
    if (!TutorialGate::instance().gridBanner()) {
        // Without the banner the player gets one life and goes straight on to the next grid. The
        // banner path grants none here, and passes the game model to its popup.
        _play->gameModel->hpCache()->doReward({MobileReward::TYPE_HP, 1});
        startNextGrid();
        return;
    }
    requireNoPopup();
    using Popup = ClassicPreliminaryWinMessageBox;
    const auto formater =
        make<GridTransitionFormater>(_play->scope->gridScopeIdx(), _play->session().gridsCount(),
                                     _play->view->takeGridSnapShot()->bitmap(), _play->board().nbRows());
    const auto popup = make<Popup>(formater, _play->gameModel);
    popup->on(Popup::EVENT_FADE_OUT, this, &GridTransitions::onFadeOut);
    popup->on(Popup::EVENT_GOTO_NEXT, this, &GridTransitions::startNextGrid);
    popup->on(Popup::EVENT_BACK_TO_MAP, this, [this] {
        // startNextGrid() saves on the way to the next grid; going back to the map bypasses it, so
        // the progress is saved here.
        _play->progressController->save();
        leave(false);
    });
    show(popup);
}

void GridTransitions::startNextGrid() {
    // Without the banner there is no popup, and this does nothing. After one, it is needed, or the
    // next requireNoPopup() would throw.
    disposeCurMB();
    _play->progressController->save();
    _play->gameController->startGame();
}

void GridTransitions::onEndStep() {
    _play->view->setTouchable(false);
    // Checked before the timer starts, so a popup left over is noticed at once and not when the
    // win popup is due.
    requireNoPopup();
    restart(_shineTimer, SHINE_MS, {this, &GridTransitions::onEndStepTransition});
    _play->view->shine();
}

void GridTransitions::onEndStepTransition() {
    using Popup = ClassicEndStepMessageBox;
    const Ref<BaseItemInfo> treasure = _play->treasure();
    const bool hard = _play->sessionModel->isHardQuest();
    const Ref<Popup> popup = treasure
                                 ? Ref<Popup>(make<ClassicTreasureStepWinMessageBox>(stepEndFormater(treasure), hard))
                                 : Ref<Popup>(make<ClassicStepWinMessageBox>(stepEndFormater(nullptr), hard));
    // An absent letter also differs from "d", so a treasure step skips unless the letter is
    // exactly "d". The retry event then ends the step and leaves, where other steps replay the
    // grid.
    const bool skips = treasure && treasureShareLetter() != "d";
    popup->once(Popup::EVENT_TRIGGER_FADE_OUT, this, &GridTransitions::onFadeOut);
    popup->on(Popup::EVENT_BACK_TO_MAP, this, &GridTransitions::onEndStepWinBackToMap);
    popup->on(Popup::EVENT_RETRY_GRID, this,
              skips ? &GridTransitions::onEndStepSkip : &GridTransitions::onEndStepRetry);
    show(popup);
}

void GridTransitions::onEndStepWinBackToMap() {
    const auto letter = treasureShareLetter();
    // The treasure state is saved only for a treasure step, with letter "a" or "b", and on new
    // progress; it goes before endStep(), which closes the step.
    if (_play->treasure() && (letter == "a" || letter == "b") && _play->scope->isNewProgress()) {
        _play->sessionModel->saveProgress({SessionModelDefs::STATE_TREASURE_FOUND});
    }
    _play->sessionModel->endStep(false);
    leave(true);
}

void GridTransitions::onEndStepSkip() {
    _play->sessionModel->endStep();
    leave(true);
}

void GridTransitions::onEndStepRetry() {
    // Has to be set before startGame(), because the start event consumes it in
    // restoreSettingsPanel().
    _retry = true;
    disposeCurMB();
    _play->gameController->startGame({.isRetry = true});
}

void GridTransitions::onFadeOut() {
    // The screen may have gone by the time the popup has faded; the pause event is sent either
    // way.
    if (_play->view) {
        _play->view->setPauseMode(true, true);
    }
    _play->dispatcher->bubble(GameEvent::GAME_PAUSE);
}

void GridTransitions::leave(bool unlockedStep) {
    disposeCurMB();
    const GameplaySessionController& scope = *_play->scope;
    // Outside the map the grid belongs to a bonus box, whose saga and season name the page to
    // return to; unlockedStep has no effect there.
    if (scope.isMapContext()) {
        _play->gameController->goToCurrentMap(unlockedStep);
    } else {
        _play->gameController->goToPage(scope.currentBonusBox()->saga(), scope.currentBonusBox()->season(),
                                        scope.globalScopeIdx());
    }
}

// Replaces a pending timer, so at most one step waits per timer field. The callback runs only if
// the screen on display is still the one from when the timer was set, which lets the timed steps
// use _play->view unchecked. The weak reference keeps the timer from holding a removed screen
// alive.
void GridTransitions::restart(Ref<OneShotTimer>& timer, double delayMs, const Callback<>& callback) {
    if (timer) {
        timer->stop();
    }
    // The screen may go while the timer runs.
    timer = OneShotTimer::after(delayMs, {this, [this, callback, view = Weak<GridScreen>(_play->view)] {
                                              if (_play->view && view == _play->view) {
                                                  callback();
                                              }
                                          }});
}

// Needs a screen on display, since the snapshot, the row count and the pp counter are all read
// from it.
Ref<StepEndFormater> GridTransitions::stepEndFormater(const Ref<BaseItemInfo>& treasure) const {
    auto formater = make<StepEndFormater>(_play->view, *_play->sessionModel, *_play->scope,
                                          _play->view->takeGridSnapShot()->bitmap(), _play->board().nbRows(), treasure);
    formater->menuPpCounter = _play->hud().menuPpCounter();
    return formater;
}

void GridTransitions::requireNoPopup() const {
    if (_curMB) {
        throw std::logic_error("Pending transition MB detected!");
    }
}

void GridTransitions::show(const Ref<IMessageBox>& popup) {
    // Stored before display(), so a handler that fires while the popup opens already finds it.
    _curMB = popup;
    popup->display(MBQDefinitions::MBQ_CONFIRM);
}

void GridTransitions::disposeCurMB() {
    // Emptying _curMB first makes a second call do nothing. Detaching the listeners keeps late
    // events of the old popup from starting another transition.
    if (const Ref<IMessageBox> popup = std::exchange(_curMB, nullptr)) {
        popup->offAll(this);
    }
}

}
