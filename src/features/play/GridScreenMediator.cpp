/*
 * Binds a grid screen when it appears, unbinds it when it goes, and passes its input on to the
 * collaborators. They all hold the same GridPlay, so the view, touch mode and booster panel stored
 * here are what they see. viewAdded() fills that state and starts the intro; the end of the intro
 * reaches dispatchReady(), which tells the game controller that the grid is ready. Screen
 * listeners sit in one event map that viewRemoved() clears, so handlers do not outlive the screen
 * they were made for. The mobile variant extends the same path with a background check and the
 * tutorial overlay.
 */
#include "features/play/GridScreenMediator.h"

#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/boosters/GridBoostersScreen.h"
#include "features/devtools/CheatMediator.h"
#include "features/gridflow/mission/ClassicMissionMessageBox.h"
#include "features/gridflow/mission/ClassicReadyGoMessageBox.h"
#include "features/gridflow/mission/GridTransitionFormater.h"
#include "features/play/GridBoosterEffects.h"
#include "features/play/GridFrameFeed.h"
#include "features/play/GridPausing.h"
#include "features/play/GridTools.h"
#include "features/play/GridTransitions.h"
#include "features/settings/MenuSettingsMediatorHelper.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "features/tutorial/TutorialSwitch.h"
#include "lumo/context/MainContext.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/DeveloperEvents.h"
#include "lumo/context/events/TutorialEvents.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/display/GpuStage.h"
#include "platform/inject/BeanList.h"
#include "platform/inject/Wiring.h"
#include "ui/widgets/ButtonEvent.h"
#include "ui/widgets/counters/MenuPpCounter.h"

namespace quarrow::inline features {
namespace {

constexpr double CLUES_DELAY = 0.5;
/// The "Show tips" switch: its centre, its gap below the frame, and the room that it needs above the bottom.
constexpr double TIPS_SWITCH_X = 640;
constexpr double TIPS_SWITCH_GAP = 6;
constexpr double TIPS_SWITCH_ROOM = 50;

}

// Members are built in the order the header declares them, whatever the order here. _play has to
// come first because the others take it, and _digging before _boosterEffects for the same reason.
GridScreenMediator::GridScreenMediator()
    : _play(make<GridPlay>()),
      _pausing(make<GridPausing>(_play)),
      _digging(make<GridDigging>(_play)),
      _tools(make<GridTools>(_play)),
      _boosterEffects(make<GridBoosterEffects>(_play, _digging)),
      _transitions(make<GridTransitions>(_play)) {}

// Defined here because the header only forward-declares the collaborators, while their full types
// are included above.
GridScreenMediator::~GridScreenMediator() = default;

void GridScreenMediator::addTo(BeanList& beans) {
    beans.add(_play);
    beans.add(Ref<GridScreenMediator>(this));
    beans.add(_digging);
    beans.add(_tools);
    beans.add(_boosterEffects);
    beans.add(_transitions);
    beans.add(_pausing);
}

void GridScreenMediator::wire(Wiring& wiring) {
    wiring.onViewAdded(&GridScreenMediator::viewAdded);
    wiring.onViewRemoved(&GridScreenMediator::viewRemoved);
    wiring.onViewAdded(&GridScreenMediator::viewBoostersAdded);
    wiring.onViewRemoved(&GridScreenMediator::viewBoostersRemoved);
    // The binding can report a new amount while no screen is up, so viewPp() checks for one.
    // viewAdded() calls viewPp() itself, as a new counter would otherwise wait for the next
    // change.
    wiring.bind(wiring.bean<PpModel>("ppModel").ppBinding(), &GridScreenMediator::viewPp);
    wiring.handle(GameEvent::GAME_STARTED_EVENT, [this] {
        // A developer's auto-play completes each grid as soon as it starts.
        if (settingsContext().AUTO_PLAY_END_STEP) {
            _play->dispatcher->bubble(GameEvent::CHEAT_AUTO_INPUT, std::string(CheatMediator::COMPLETION_CODE));
        }
    });
}

void GridScreenMediator::viewAdded(const Ref<GridScreen>& screen) {
    // A new screen may arrive before the old one is reported gone. The old one is unbound first,
    // or its listeners and frame feed would mix with those of its successor.
    if (const Ref<GridScreen> previous = _play->view) {
        viewRemoved(previous);
    }
    TutorialGate::instance().setGrid(screen);
    ClassicMorePpMessageBox::context() = ClassicMorePpMessageBox::CONTEXT_GRID;
    screen->focus();
    MainContext::instance().hideSplash(_play->dispatcher);

    AnimationClock::main().add(screen);
    // Both references are set before the HUD is used below: hud() goes through view, board()
    // through gridView, and either throws when its reference is empty.
    _play->view = screen;
    _play->gridView = screen;
    _play->gameModel->hpCache()->confirmGame();
    _feed = make<GridFrameFeed>(_play);
    AnimationClock::main().add(_feed);

    GameGUI& hud = _play->hud();
    _eventMap.on(screen, TouchEvent::TOUCH, this, &GridScreenMediator::onTouch);
    _eventMap.on(hud.missionButton(), ButtonEvent::TRIGGERED, this, &GridScreenMediator::onMissionButton);
    _eventMap.on(&GpuStage::instance(), KeyEvent::KEY_UP, this, &GridScreenMediator::onKeyUp);
    hud.updateDpsValue(_play->sessionModel->dps());
    _feed->showTime();
    _tools->setUp(_eventMap);
    _play->touchMode = make<TouchModeHandler>(screen->board(), _play->gameModel->currentPlayerInfo(), _play->dispatcher,
                                              screen->worldId());
    _digging->checkAllStates();
    _play->gameController->checkWin();
    _play->showLives(true);

    // The helper is made once and reused; viewRemoved() only clears its registrations.
    if (!_menuSettingsMediatorHelper) {
        _menuSettingsMediatorHelper = make<MenuSettingsMediatorHelper>();
    }
    _menuSettingsMediatorHelper->registerMenuSettings(hud.menuSettingsGroup(), _play->dispatcher);
    hud.setTimeupContainer(_play->clocks().timeHurryUp1());
    playIntro();
    viewPp(_play->gameModel->ppCache()->pp());
    if (TutorialGate::gridHasShowTips()) {
        offerTipsSwitch(*screen);
    }
}

Ref<TutorialSwitch> GridScreenMediator::offerTipsSwitch(GridScreen& screen) {
    TutorialGate& tutorial = TutorialGate::instance();
    // The switch sits 6 below the frame unless that comes too close to the bottom. With a height
    // of 768 the limit is 718: a frame ending at 700 gives 706, one ending at 740 gives 718
    // instead of 746.
    const double belowFrame = screen.getGridBgBounds(GpuStage::instance()).bottom() + TIPS_SWITCH_GAP;
    const double y = std::min(belowFrame, settingsContext().HEIGHT - TIPS_SWITCH_ROOM);
    Ref<TutorialSwitch> tips = screen.addTutorialSwitch(TIPS_SWITCH_X, y, tutorial.showTips());
    tips->followTutorial(tutorial);
    return tips;
}

void GridScreenMediator::viewRemoved(const Ref<GridScreen>& screen) {
    // When viewAdded() has already unbound this screen, its later removal must not tear down the
    // new one.
    if (screen != _play->view) {
        return;
    }
    _eventMap.clear();
    _menuSettingsMediatorHelper->clear();
    AnimationClock::main().remove(std::exchange(_feed, nullptr));
    _play->view = nullptr;
    _play->gridView = nullptr;
    // Reset so that the next start event counts as a first one: GridTransitions::onGameStarted()
    // lifts the pause only when this was false.
    _play->clocksRun = false;
    std::exchange(_play->touchMode, nullptr)->dispose();
    AnimationClock::main().remove(screen);
}

void GridScreenMediator::viewBoostersAdded(const Ref<GridBoostersScreen>& panel) {
    _play->boosterPanel = panel;
    const TutorialGate& tutorial = TutorialGate::instance();
    // With the banner but no transitions, the panel stays hidden during the intro box;
    // appearClues() shows it again.
    if (_play->view && tutorial.gridBanner() && !tutorial.gridTransitions()) {
        panel->setVisible(false);
    }
}

void GridScreenMediator::viewBoostersRemoved(const Ref<GridBoostersScreen>& panel) {
    // A new panel may already have taken the old one's place, and then the reference must stay.
    if (_play->boosterPanel == panel) {
        _play->boosterPanel = nullptr;
    }
}

void GridScreenMediator::playIntro() {
    const TutorialGate& tutorial = TutorialGate::instance();
    GridScreen& screen = _play->screen();
    // With neither tutorial flag set, the screen animates itself in and the clues follow after
    // half a second. With either one set, the ready-go box comes first and the clues wait until it
    // has hidden.
    if (!tutorial.gridTransitions() && !tutorial.gridBanner()) {
        // A pointer to a virtual member still dispatches virtually, so the mobile override of
        // dispatchReady() is the one called there.
        screen.appear({this, &GridScreenMediator::dispatchReady}, !screen.isRetryTutoMode());
        appearClues(CLUES_DELAY);
        return;
    }
    const bool fadeFromBlack = !screen.isRetryMode() && tutorial.gridTransitions();
    const auto intro = make<ClassicReadyGoMessageBox>(_play->missionFormater(), fadeFromBlack);
    // Registered in the event map, which viewRemoved() clears before it empties view; that is why
    // the handler uses view unchecked.
    _eventMap.on(intro, MessageBoxEvent::EVENT_MSGBOX_HIDDEN, this, [this] {
        appearClues(0);
        dispatchReady();
        _play->view->playGridAppearSound();
    });
    intro->display();
}

void GridScreenMediator::appearClues(double delay) {
    _play->board().appearClues(delay);
    if (_play->boosterPanel) {
        _play->boosterPanel->setVisible(true);
    }
}

void GridScreenMediator::dispatchReady() {
    // The end of the screen's animation may be reported after the screen has gone.
    if (_play->view) {
        _play->gameController->gameReady();
    }
}

void GridScreenMediator::onTouch(Event& event) {
    if (_play->gameController->isPlaying()) {
        _play->touchMode->onTouch(_play->view, event);
    }
}

void GridScreenMediator::onKeyUp(const KeyData& key) {
    // Keys are ignored while the grid is paused or a message box is open, so that typing behind a
    // popup changes neither boosters nor tools. The handler is bound only while a screen is up,
    // hence the unchecked view.
    if (!_play->view->paused() && MessageBoxManager::instance().messageBoxCount() == 0) {
        _boosterEffects->onKey(key.key);
        _tools->onKey(key.key);
    }
}

void GridScreenMediator::onMissionButton() {
    if (!_play->view->paused() && TutorialGate::instance().isClickAllowed()) {
        // The grid is paused before the box opens, and the callback handed to the box is what
        // resumes the game.
        _pausing->triggerViewPause();
        const Callback<> resume{_play->gameController, &GameController::resumeGame};
        make<ClassicMissionMessageBox>(_play->missionFormater(), resume)->display();
    }
}

void GridScreenMediator::viewPp(int gems) {
    if (_play->view) {
        _play->hud().menuPpCounter()->setValue(gems);
    }
}

void MobileGridScreenMediator::wire(Wiring& wiring) {
    // The base wiring must be called explicitly, or the view, counter and start handlers would be
    // missing on mobile.
    GridScreenMediator::wire(wiring);
    wiring.handle(GameEvent::TUTO_SETUP, &MobileGridScreenMediator::onTutoSetup);
    wiring.handle(GameEvent::TUTO_START, &MobileGridScreenMediator::onCheckBlurredBgDisplay);
    wiring.handle(GameEvent::TUTO_CLOSE, &MobileGridScreenMediator::onCheckBlurredBgHide);
}

void MobileGridScreenMediator::dispatchReady() {
    // The grid is made ready first, because pauseForBackground() acts on a grid that is running or
    // about to run.
    GridScreenMediator::dispatchReady();
    if (!settingsContext().APP_FG) {
        _pausing->pauseForBackground();
    }
}

void MobileGridScreenMediator::onTutoSetup() {
    if (const Ref<DisplayObject> overlay = TutorialGate::instance().tutoLayerBase(); overlay && _play->view) {
        // The offset is added to the current position, so the overlay has to be at its unshifted
        // place whenever the setup event arrives.
        overlay->setPosition(overlay->position() + _play->view->boardOffset());
    }
}

void MobileGridScreenMediator::onCheckBlurredBgDisplay() {
    if (_play->view && TutorialGate::instance().isCurrentStepFree()) {
        _play->view->displayBlurredBg();
    }
}

void MobileGridScreenMediator::onCheckBlurredBgHide() {
    // Unlike the display handler, this does not ask whether the step is free: the current step may
    // have changed since the blur was shown.
    if (_play->view) {
        _play->view->hideBlurredBg();
    }
}

}
