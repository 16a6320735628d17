/*
 * Ties the phone grid screen on show to the play objects that hold the rules, and turns game
 * events into screen animations and moves between grids and the selector. Adding a screen fills
 * the shared play state with its board, touch handling, boosters and settings, and removing it
 * takes them out again, so one screen is attached at a time. In between, touches reach the board
 * only during play, and drops of the bound dps value become mistakes for the stars. Animations
 * carry the flow onwards: the next grid or the selector is asked for in their completion
 * callbacks.
 */
#include "features/phone/SmartGridScreenMediator.h"

#include "domain/player/BoostersInventory.h"
#include "domain/player/HpModel.h"
#include "domain/session/MapDataSession.h"
#include "domain/tutorial/TutorialGate.h"
#include "domain/tutorial/TutorialState.h"
#include "features/phone/SmartGameController.h"
#include "features/phone/SmartGameModel.h"
#include "features/phone/SmartGridScreen.h"
#include "features/phone/SmartProgressController.h"
#include "lumo/context/events/BoosterEvents.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/i18n/Translate.h"
#include "platform/core/MainLoop.h"
#include "platform/device/Lifecycle.h"
#include "platform/inject/BeanList.h"
#include "platform/inject/Wiring.h"
#include "platform/tween/AnimationClock.h"
#include "ui/screens/ISettingsView.h"

namespace quarrow::inline features {
namespace {

constexpr double CLUES_DELAY = 0.3;
/// A grid in play pauses behind its panel before the application's own handlers stop the clocks and mute the sound.
constexpr int DEACTIVATION_PRIORITY = 100;
// Counted from the end of viewAdded; only then is the game controller told that the grid is ready.
constexpr double READY_MS = 600;
// Turns a page and a place on it into a level number, see unlockBoosters.
constexpr int SPOTS_A_PAGE = 15;
/// A booster unlocked by a level comes with this many.
constexpr int UNLOCKED_BOOSTERS = 3;
// Chosen in turn by the grid's index within its level, starting again after the third.
constexpr std::array WELL_DONE{N_("Well done!"), N_("Great!"), N_("Excellent!")};

}

// Members are initialised in the order the header declares them, so _play exists before _digging
// takes it, and both before _boosters does. All three share the one GridPlay.
SmartGridScreenMediator::SmartGridScreenMediator()
    : _play(make<GridPlay>()), _digging(make<GridDigging>(_play)), _boosters(make<SmartBoosterUse>(_play, _digging)) {}

void SmartGridScreenMediator::addTo(BeanList& beans) {
    beans.add(_play);
    beans.add(Ref<SmartGridScreenMediator>(this));
    beans.add(_digging);
}

void SmartGridScreenMediator::wire(Wiring& wiring) {
    wiring.inject(_flow, "gameController");
    wiring.inject(_gameModel, "gameModel");
    wiring.inject(_progress, "progressController");
    wiring.onViewAdded(&SmartGridScreenMediator::viewAdded);
    wiring.onViewRemoved(&SmartGridScreenMediator::viewRemoved);
    wiring.bind(wiring.bean<SessionModel>("sessionModel").dpsBinding(), &SmartGridScreenMediator::onDps);
    wiring.handle(GameEvent::GAME_ENDED_EVENT, &SmartGridScreenMediator::onGameEnded);
    wiring.handle(GameEvent::TRIGGER_GRID_TRANSITION, &SmartGridScreenMediator::onGridTransition);
    wiring.handle(GameEvent::TRIGGER_END_STEP, &SmartGridScreenMediator::onEndStep);
    wiring.handle(GameEvent::GAME_HIDE, &SmartGridScreenMediator::onGameHide);
    wiring.handle(GameEvent::GAME_SHOW, &SmartGridScreenMediator::onGameShow);
    wiring.handle(GameEvent::BOOSTER_BOUGHT, &SmartGridScreenMediator::onBoosterBought);
    Lifecycle::instance().on(Lifecycle::DEACTIVATE, this, &SmartGridScreenMediator::onBackground,
                             {.priority = DEACTIVATION_PRIORITY});
}

SmartGridScreen& SmartGridScreenMediator::screen() const {
    if (!_screen) {
        throw std::runtime_error("no phone grid screen");
    }
    return *_screen;
}

// A screen still attached is detached first, since both would share the event map, the settings
// helper and the play state. _screen and _play->gridView are set before the state checks below,
// whose events may come back to handlers here that need a screen.
void SmartGridScreenMediator::viewAdded(const Ref<SmartGridScreen>& screen) {
    if (_screen) {
        viewRemoved(_screen);
    }
    TutorialGate::instance().setGrid(screen);
    screen->focus();
    _screen = screen;
    _play->gridView = screen;
    AnimationClock::main().add(screen);
    _play->gameModel->hpCache()->confirmGame();
    const DataSession& session = _play->session();
    // A map session has no page of its own and returns to the first one.
    _page = dynamic_cast<const MapDataSession*>(&session) ? 0 : session.globalScopeIdx();
    // The starting value for onDps, so that a grid resumed with a reduced value doesn't count the
    // difference as a new mistake.
    _lastDps = _play->sessionModel->dps();
    // Only the first grid of a level clears the mistakes; they add up over its later grids.
    if (session.gridScopeIdx() == 0) {
        _gameModel->starsModel()->reset();
    }

    _play->touchMode = make<TouchModeHandler>(screen->board(), _play->gameModel->currentPlayerInfo(), _play->dispatcher,
                                              screen->worldId());
    _eventMap.on(screen, TouchEvent::TOUCH, this, &SmartGridScreenMediator::onTouch);
    _boosters->attach(screen);
    // Made once and kept for later screens; viewRemoved only clears it.
    if (!_settings) {
        _settings = make<MenuSettingsMediatorHelper>();
    }
    _settings->registerMenuSettings(screen->menuSettingsGroup(), _play->dispatcher);
    screen->updateDpsValue(_lastDps);
    _digging->checkAllStates();
    _play->gameController->checkWin();

    screen->appear();
    screen->board()->appearClues(CLUES_DELAY);
    // The screen may be removed or replaced before the delay ends. Comparing it with _screen keeps
    // a late timer from starting another screen's grid.
    MainLoop::instance().after(READY_MS, {this, [this, screen] {
                                              if (_screen == screen) {
                                                  _play->gameController->gameReady();
                                              }
                                          }});
}

// Undoes viewAdded. A removal reported for a screen that is no longer the current one is ignored,
// so it can't tear down its successor.
void SmartGridScreenMediator::viewRemoved(const Ref<SmartGridScreen>& screen) {
    if (screen != _screen) {
        return;
    }
    _eventMap.clear();
    _settings->clear();
    // Otherwise a later GAME_SHOW would resume a grid that was never paused by onGameHide.
    _paused = false;
    _boosters->detach();
    AnimationClock::main().remove(screen);
    _play->gridView = nullptr;
    if (_play->touchMode) {
        // The field is emptied before dispose() runs, so nothing called from there finds the old
        // handler.
        std::exchange(_play->touchMode, nullptr)->dispose();
    }
    // Must stay last: viewAdded passes _screen itself by reference, so clearing it sooner would
    // also empty the parameter that the clock is asked to remove.
    _screen = nullptr;
}

// _screen needs no test, because the listener sits on the screen and is cleared when it is
// removed.
void SmartGridScreenMediator::onTouch(Event& event) {
    if (_play->gameController->isPlaying() && _screen->takesPlay()) {
        _play->touchMode->onTouch(_screen, event);
    }
}

// Remembers in _paused that the pause was made here, so a second GAME_HIDE does nothing and only a
// matching GAME_SHOW resumes.
void SmartGridScreenMediator::onGameHide() {
    if (_screen && !_paused && _play->gameController->isPlaying()) {
        _paused = true;
        _play->gameController->pause(false);
    }
}

// The exchange lets one hide be answered by one resume. A pause made by onBackground doesn't set
// the flag and isn't undone here.
void SmartGridScreenMediator::onGameShow() {
    if (std::exchange(_paused, false)) {
        _play->gameController->resumeGame();
    }
}

// With the panel already open nothing is done, as the grid behind it has its own pause from
// onGameHide.
void SmartGridScreenMediator::onBackground() {
    const Ref<ISettingsView> panel = settingsView();
    if (_screen && _play->gameController->isPlaying() && panel && !panel->isExpended()) {
        _play->gameController->pause(true);
    }
}

void SmartGridScreenMediator::onBoosterBought() {
    if (_screen) {
        _boosters->refreshSlots();
    }
}

// Each drop during play is one mistake, whatever its size: from 300 to 200 adds one, from 200 back
// to 300 adds none. The initial -1 means that there is no earlier value to compare with.
void SmartGridScreenMediator::onDps(int dps) {
    if (_screen && _play->gameController->isPlaying() && _lastDps >= 0 && dps < _lastDps) {
        SmartGridStarsModel& stars = *_gameModel->starsModel();
        stars.setHits(stars.hits() + 1);
    }
    // Kept up to date outside play too, so a change made then isn't taken for a mistake at the
    // next call.
    _lastDps = dps;
}

// A win only shines here; the way on comes with the separate grid transition or end step event. A
// loss leads back to the selector from here.
void SmartGridScreenMediator::onGameEnded(const GameEnded& end) {
    if (!_screen) {
        return;
    }
    _screen->setGridComplete(true);
    if (end.win) {
        _screen->shine();
        return;
    }
    // A grid quit from the pause page is left at once.
    if (end.loseType == LoseType::Quit) {
        backToSelector();
        return;
    }
    // A first-use player who has just lost the last life is taught about lives on the selector.
    const bool firstUse = !TutorialState::isOOHPTutoDone() || !TutorialState::ppTutoDone();
    if (end.loseType != LoseType::Quit && _gameModel->hpCache()->hp() == 0 && firstUse) {
        TutorialGate::instance().oolFue();
    }
    _screen->crack();
    _screen->tryAgain({this, &SmartGridScreenMediator::backToSelector});
}

void SmartGridScreenMediator::onGridTransition() {
    if (!_screen) {
        return;
    }
    // Index 4 gives 4 % 3 = 1, "Great!".
    const std::size_t wording = std::size_t(_play->scope->gridScopeIdx()) % WELL_DONE.size();
    _screen->congrat(_(WELL_DONE.at(wording)), {this, [this] {
                                                    _gameModel->closeSession();
                                                    // As on the tablet, a grid won before the last gives back the
                                                    // life that the next grid takes.
                                                    _gameModel->hpCache()->winHp(1);
                                                    _flow->startGame({.laterGrid = true});
                                                }});
}

void SmartGridScreenMediator::onEndStep() {
    // Done before the screen is tested, so the level's boosters are granted even when no screen is
    // left to congratulate.
    unlockBoosters();
    if (_screen) {
        _screen->congrat(_("Level complete!"), {this, &SmartGridScreenMediator::backToSelector}, true);
    }
}

// Levels are numbered from one across pages: page 2 and local index 4 give 2 * 15 + 4 + 1 = 35.
// Boosters already unlocked are skipped, so finishing the level again grants nothing more.
void SmartGridScreenMediator::unlockBoosters() {
    _progress->checkBoosterUnlockAtLevel(_page * SPOTS_A_PAGE + _play->scope->localScopeIdx() + 1);
    BoostersInventory& inventory = *_gameModel->boostersInventory();
    BoostersInventory& rewarded = *_gameModel->rewardedBoostersInventory();
    for (const int booster : _progress->unlockedBoosters()) {
        if (!inventory.isBoosterUnlocked(booster)) {
            // One of them is the booster's lesson's, which hands it over on a later grid.
            inventory.addBooster(booster, UNLOCKED_BOOSTERS - 1);
            inventory.save();
            rewarded.addBooster(booster);
            rewarded.save();
        }
    }
}

// With a screen, the move waits for the clouds to finish, and _page is read only then. Without one
// there is nothing to animate, so it happens at once.
void SmartGridScreenMediator::backToSelector() {
    if (!_screen) {
        _flow->goToPhoneSelector(_page, true);
        return;
    }
    _screen->playCloudzOutro({this, [this] { _flow->goToPhoneSelector(_page, true); }});
}

}
