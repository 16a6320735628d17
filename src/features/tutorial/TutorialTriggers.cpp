/*
 * Connects the tutorial engine to screens, popups and game events, and runs the flows that these
 * start on the map, in the map selector and on buttons. wireTriggers makes the connections; the
 * handlers for added and removed views then record the current screen and start or close scripts
 * as screens come and go. Hands on buttons go through startButtonTuto, which turns one button into
 * a script of one step. The accessors at the end tell the conditions where the current pin or spot
 * is and which models to read.
 */
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/progress/IRProgressController.h"
#include "domain/progress/MapState.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "features/board/Bloc.h"
#include "features/board/GridScreen.h"
#include "features/bonus/PageScreen.h"
#include "features/boosters/GridBoostersScreen.h"
#include "features/gridflow/endstep/NextBtn.h"
#include "features/gridflow/mission/ClassicPreliminaryWinMessageBox.h"
#include "features/gridflow/mission/ClassicReadyGoMessageBox.h"
#include "features/intro/IntroController.h"
#include "features/intro/IntroScreen.h"
#include "features/map/MapMenuScreen.h"
#include "features/map/MapScreen.h"
#include "features/map/pins/IPinGroup.h"
#include "features/map/pins/PinButton.h"
#include "features/phone/SmartGridScreen.h"
#include "features/phone/SmartSelectorScreen.h"
#include "features/progression/ClassicPitchSagaMessageBox.h"
#include "features/selector/CardContainer.h"
#include "features/selector/MapSelectorScreen.h"
#include "features/tutorial/IHintCursor.h"
#include "features/tutorial/ITutorialLayer.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialScript.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/ButtonCondition.h"
#include "features/tutorial/condition/GpuButtonCondition.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/BoosterEvents.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/context/events/TutorialEvents.h"
#include "lumo/messagebox/IMessageBox.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/MainLoop.h"
#include "platform/display/GpuStage.h"
#include "platform/inject/Wiring.h"
#include "platform/input/MouseEvents.h"
#include "ui/popups/buttons/ClassicMbButton.h"
#include "ui/popups/system/ClassicLowResolutionMessageBox.h"
#include "ui/screens/ScreenController.h"

// How the engine is told of screens, popups and game events, and the flows of the map, the selector and the buttons.

namespace quarrow::inline features {
namespace {

constexpr double POST_ADD_DELAY_MS = 5;
constexpr int HAND_LEVELS = 4;
constexpr int MAP_SCRIPT_LEVELS = 2;
// The pin's box becomes 2.5 times its own size, and the next constant places 65 percent of the
// enlarged height above the pin's position.
constexpr double PIN_BOUNDS_SCALE = 1.25 * 2;
constexpr double PIN_BOUNDS_TOP = 0.65;
constexpr double SPOT_BOUNDS_SCALE = 1.25;
constexpr Point SPOT_BOUNDS_SHIFT{-15, -10};
/// The hand on a popup button points this far along it.
constexpr double BUTTON_HAND_SHARE = 0.8;

constexpr std::string_view MAP_CONTEXT = "map";

}

// The game and session models are looked up here, and the HP cache and player info are reached
// through the game model, so all of them must exist by the time this runs.
void TutorialController::wireTriggers(Wiring& wiring) {
    wiring.onViewAdded(&TutorialController::introAdded);
    wiring.onViewRemoved(&TutorialController::introRemoved);
    // The classic and the phone grid feed the same two handlers, so a change to either handler
    // affects both layouts.
    wiring.onViewAdded<GridScreen>({this, &TutorialController::gridAdded});
    wiring.onViewRemoved<GridScreen>({this, [this] { gridRemoved(); }});
    wiring.onViewAdded<SmartGridScreen>({this, &TutorialController::gridAdded});
    wiring.onViewRemoved<SmartGridScreen>({this, [this] { gridRemoved(); }});
    wiring.onViewAdded(&TutorialController::phoneSelectorAdded);
    wiring.onViewRemoved<SmartSelectorScreen>({this, [this] { phoneSelectorRemoved(); }});
    wiring.onViewRemoved<ClassicReadyGoMessageBox>({this, [this] { readyGoRemoved(); }});
    wiring.onViewAdded(&TutorialController::boosterPanelAdded);
    wiring.onViewAdded<ClassicPreliminaryWinMessageBox>({this, [this] { winAdded(); }});
    wiring.onViewRemoved<ClassicPreliminaryWinMessageBox>({this, [this] { winRemoved(); }});
    wiring.onViewAdded(&TutorialController::mapAdded);
    wiring.onViewRemoved(&TutorialController::mapRemoved);
    wiring.onViewAdded(&TutorialController::pageAdded);
    wiring.onViewRemoved(&TutorialController::pageRemoved);
    wiring.onViewAdded(&TutorialController::mapSelectorAdded);
    wiring.onViewRemoved(&TutorialController::mapSelectorRemoved);
    wiring.onViewAdded<MapMenuScreen>({this, [this](const Ref<MapMenuScreen>& menu) { _mapMenu = menu; }});
    wiring.onViewAdded(&TutorialController::tutoButtonAdded);
    wiring.onViewAdded(&TutorialController::nextBtnAdded);
    wiring.onViewAdded<ClassicLowResolutionMessageBox>({this, [this] { lowResAdded(); }});
    wiring.onViewRemoved<ClassicLowResolutionMessageBox>({this, [this] { lowResRemoved(); }});
    wiring.onViewAdded(&TutorialController::pitchSagaAdded);
    wiring.onViewRemoved(&TutorialController::pitchSagaRemoved);

    wiring.handle(GameEvent::BOOSTER_INVENTORY_CHANGED, [this] { update(); });
    wiring.handle(GameEvent::LEAVE_SCREEN, &TutorialController::leavingScreen);
    wiring.handle(GameEvent::GAME_PAUSE, [this] { onPause(); });
    wiring.handle(GameEvent::GAME_RESUME, [this] { onResume(); });
    // Hiding and showing the game count as pause and resume only in the smart layout; elsewhere
    // these two events do nothing here.
    wiring.handle(GameEvent::GAME_HIDE, [this] {
        if (settingsContext().isSmartLayout) {
            onPause();
        }
    });
    wiring.handle(GameEvent::GAME_SHOW, [this] {
        if (settingsContext().isSmartLayout) {
            onResume();
        }
    });
    wiring.handle(GameEvent::GAME_RESTARTING_EVENT, &TutorialController::onGameRestarted);
    wiring.handle(GameEvent::GAME_ENDED_EVENT, &TutorialController::onGameEnded);
    wiring.handle(GameEvent::POST_DIGG, &TutorialController::onDigg);
    wiring.handle(GameEvent::CHEAT_NO_TUTO_EVENT, &TutorialController::setTutoEnabled);
    wiring.bind(wiring.bean<GameModel>("gameModel").hpCache()->hpBinding(), &TutorialController::viewHp);
    wiring.bind(wiring.bean<SessionModel>("sessionModel").dpsBinding(), [this](int) { onDps(); });
    wiring.bind(wiring.bean<GameModel>("gameModel").currentPlayerInfo()->currentModeBinding(),
                [this](ToolMode) { update(); });
    wireFeatureTriggers(wiring);
}

// Flips the flag, so a second event undoes the first. Only switching off moves the tutorial on
// from its current step; switching on starts nothing by itself.
void TutorialController::setTutoEnabled() {
    _tutoEnabled = !_tutoEnabled;
    if (!_tutoEnabled) {
        nextStep();
    }
}

// Pausing.

void TutorialController::onPause() {
    // The script is not closed, so its current step is still there when the game resumes.
    hideOverlay(true);
    stopGuideTimer();
}

void TutorialController::onResume() {
    hideOverlay(false);
    // The guide timer is started again only if there is a guide to update.
    if (_tutorialGuide) {
        scheduleGuideUpdate(0);
    }
}

// Screens.

void TutorialController::leavingScreen() {
    update();
    // Scripts started in another context are left running when a screen is left.
    if (active() && _context == MAP_CONTEXT) {
        close();
    }
}

void TutorialController::introAdded(const Ref<IntroScreen>& screen) {
    // The context is set before the first log call, which passes no label of its own.
    _context = "cutscene_01";
    log("start");
    _listeners.on(screen, IntroController::SKIP_EVENT, this, [this] { log("skip", "cutscene_01"); });
}

void TutorialController::introRemoved(const Ref<IntroScreen>& screen) {
    screen->off(IntroController::SKIP_EVENT, this);
    log("end", "cutscene_01");
    // A script that is still active keeps its context; it is cleared only when nothing runs.
    if (!active()) {
        _context.reset();
    }
}

void TutorialController::mapAdded(const Ref<MapScreen>& screen) {
    _map = screen;
    // An account age that is not known is recorded as -1.
    TutorialState::facts().accountAge = _sessionModel->accountAge() ? _sessionModel->accountAge()->value : -1;
    // The map flow waits 5 ms, by which time the map may be gone again, so mapPostAdded tests _map
    // before it touches the pins.
    MainLoop::instance().after(POST_ADD_DELAY_MS, {this, [this] { mapPostAdded(); }});
}

void TutorialController::mapRemoved(const Ref<MapScreen>& /*screen*/) {
    // Cleared before the script closes, so that anything asking for the current pin during the
    // close gets null instead of a pin of the removed map.
    _map = nullptr;
    closeSingleScreenScript(true);
}

void TutorialController::closeSingleScreenScript(bool instant) {
    // Only the script at the front is asked: if it is multi-screen, the removal of the screen
    // closes nothing.
    if (_scripts && !_scripts->front()->multiScreen()) {
        close(instant);
    }
}

// Runs its checks in order of priority. A pending out-of-lives lesson comes first, then an
// unfinished ppTuto keeps the map from starting anything, and only after these do the map's own
// script and the end mark get their turn.
void TutorialController::mapPostAdded() {
    if (TutorialState::fuePendingOutOfHP() && !TutorialState::isOOHPTutoDone()) {
        startOutOfLivesWhenFree();
        return;
    }
    if (TutorialState::ppTutoRequired() && !TutorialState::ppTutoDone()) {
        return;
    }
    // On a tutorial map nothing may be active yet, whereas the legendary case goes on even while a
    // script runs.
    if (!_map || !((isTutorialMap() && !active()) || _inLegendary)) {
        return;
    }
    const int level = _gameplaySessionController->level();
    // Levels 0 and 1 play the map script, and from level 2 up to the last pin the button flow is
    // tried. In the legendary case below level 2 neither branch runs.
    if (level < MAP_SCRIPT_LEVELS && !_inLegendary) {
        if (const Ref<TutorialScript> mapScript = script(std::string(MAP_CONTEXT));
            mapScript && startScript(mapScript, ITutorialLayer::LAYOUT_NONE) && _tutoLayer) {
            _tutoLayer->refresh(true);
        }
    } else if (level >= MAP_SCRIPT_LEVELS && level < static_cast<int>(_map->pins().size())) {
        // The pins are buttons of the GPU scene, where a classic button is expected: no hand shows on them.
        startButtonTuto(nullptr, nullptr, nullptr, !stepTutoActive());
    }
    // The saved mark is part of the test, so the end of the tutorial is written and flushed once
    // and not on each later visit to the map.
    if (level == endOfTutoInviteStep && TamselDataStore::ready() && !TamselDataStore::instance().tutoEnd() &&
        TutorialState::EoFUE()) {
        TamselDataStore::instance().setTutoEnd(true);
        TamselDataStore::instance().flush();
    }
}

void TutorialController::mapSelectorAdded(const Ref<MapSelectorScreen>& screen) {
    _mapSelectorScreen = screen;
    // Until the first map is finished the hand has to follow the cards as they change; afterwards
    // only a newly added bonus card matters here.
    if (!_progressController->map().hasFinishedFirstMap()) {
        _listeners.on(screen, CardContainer::EVENT_CARD_UPDATE, this, [this] { selectorChanged(); });
    } else {
        _listeners.on(screen, MapSelectorScreen::EVENT_BONUS_CARD_ADDED, this, [this] { bonusCardAdded(); });
    }
}

void TutorialController::selectorChanged() {
    const Ref<MapSelectorScreen> screen = _mapSelectorScreen;
    if (!screen) {
        return;
    }
    // The hand belongs to the first card of map 0. Moving to another map closes the running
    // script, and coming back can start the hand again, as long as startButtonTuto accepts it.
    if (screen->currentMapIndex() == 0) {
        startButtonTuto(nullptr, screen->firstCard());
    } else if (active()) {
        close();
    }
}

void TutorialController::mapSelectorRemoved(const Ref<MapSelectorScreen>& screen) {
    releaseSelectorLock();
    // Which events were subscribed depends on the player's progress when the screen was added, and
    // that may have changed since, so the listeners are taken off without asking.
    screen->off(CardContainer::EVENT_CARD_UPDATE, this);
    screen->off(CardContainer::EVENT_CARD_DISPLAYED, this);
    screen->off(MapSelectorScreen::EVENT_BONUS_CARD_ADDED, this);
    _mapSelectorScreen = nullptr;
    closeSingleScreenScript(false);
}

// The button hand.

bool TutorialController::showTutoButtonHand() const {
    // Level 3 still gets the hand, level 4 no longer does, and a session without progress gets
    // none.
    return !_progressController->map().hasFinishedFirstMap() && _sessionModel->progress() &&
           _gameplaySessionController->level() < HAND_LEVELS;
}

// Builds a script of one step with no label and no message, whose condition is the button itself.
// The call has no effect while a script is active or when the button is not on display. The force
// flag overrides only the test of showTutoButtonHand, not these two. If both kinds of button are
// given, the classic one is used.
void TutorialController::startButtonTuto(const Ref<DisplayObject>& button, const Ref<DisplayObject>& gpuButton,
                                         const Ref<DisplayObject>& gpuHitObject, bool freeStep, bool force) {
    // A classic button needs a root as well as a stage, a GPU button only a stage. With both null
    // the result is false and the call ends without effect.
    const bool onDisplay =
        button ? static_cast<bool>(button->root()) && button->stage() : gpuButton && gpuButton->stage();
    if (active() || !onDisplay || !(showTutoButtonHand() || force)) {
        return;
    }
    Ref<TutorialCondition> condition;
    if (button) {
        condition = make<ButtonCondition>(ButtonTarget{.button = button});
    } else {
        condition = make<GpuButtonCondition>(GpuButtonTarget{.button = gpuButton, .hitObject = gpuHitObject});
    }
    const Ref<TutorialStep> step = freeStep ? Ref<TutorialStep>(make<TutorialFreeStep>(std::nullopt, "", condition))
                                            : make<TutorialStep>(std::nullopt, "", condition);
    startScript(TutorialScript::ofStep(step), ITutorialLayer::LAYOUT_NONE);
}

void TutorialController::tutoButtonAdded(const Ref<ClassicMbTutoButton>& button) {
    if (!showTutoButtonHand()) {
        return;
    }
    // A running free step takes the hand over to the new button, since startButtonTuto would
    // refuse to start a second script. During a step that is not free, the call at the end does
    // nothing.
    if (active() && isCurrentStepFree() && _tutoLayer) {
        // Popups add their buttons before they place them and raise them into view: the hand goes with the button.
        _tutoLayer->setHandOn(button, [](const Rect& bounds) {
            // For bounds from x 100 to 200 this gives 0.2 * 100 + 0.8 * 200 = 180, at half the
            // button's height.
            return Point{(1 - BUTTON_HAND_SHARE) * bounds.x + BUTTON_HAND_SHARE * bounds.right(), bounds.center().y};
        });
        return;
    }
    startButtonTuto(button);
}

void TutorialController::nextBtnAdded(const Ref<NextBtn>& button) {
    // A running tutorial keeps its script and only moves its hand to this button. The call at the
    // end takes effect only when no script is active.
    if (active() && _tutoLayer) {
        const Point center = button->boundsIn(*settingsContext().nativeStage).center();
        // At once, so that the hand that is flipped is the one on the button.
        _tutoLayer->setHandPosition(center.x, center.y, {}, true);
        if (IHintCursor* hand = _tutoLayer->handCursor()) {
            hand->flip(-1);
        }
        _tutoLayer->hideSkipLabel();
        button->on(MouseEvent::CLICK, this, [this] {
            // Tested again because the tutorial may have ended between the button's appearance and
            // the click.
            if (active() && _tutoLayer) {
                _tutoLayer->removeCursors();
            }
        });
    }
    startButtonTuto(button);
}

// The low-resolution popup.

void TutorialController::lowResAdded() {
    _context = "landing";
    log("lowres_mb");
    pause();
}

void TutorialController::lowResRemoved() {
    // The step is started again before the engine resumes. The resume itself does not depend on a
    // step, because lowResAdded paused in either case.
    if (currentStep()) {
        startCurrentStep();
    }
    resume();
}

// Positions of the map and the bonus page.

Ref<DisplayObject> TutorialController::currentPin() const {
    const Ref<MapScreen> map = _map;
    return map ? Ref<DisplayObject>(map->currentPin()) : nullptr;
}

// The page builds its spots anew as it lays out its content, so the spot is asked for each time.
Ref<DisplayObject> TutorialController::currentSpot() const {
    const Ref<PageScreen> page = _page;
    return page ? Ref<DisplayObject>(page->currentPin()) : nullptr;
}

Ref<DisplayObject> TutorialController::bonusPadlock() const {
    return _bonusPadlock;
}

std::optional<Rect> TutorialController::currentPinBounds() const {
    const Ref<MapScreen> map = _map;
    const Ref<Sprite> root = GpuStage::instance().sceneRoot();
    // The map's pin takes precedence. If the map, the pin, its display object or the scene root is
    // missing, the bonus page's spot is tried instead.
    if (const Ref<IPinGroup> pin = map ? map->currentPin() : nullptr; pin && pin->pin() && root) {
        const Rect own = pin->pin()->boundsIn(*root);
        // The pin's display object supplies only the size. The place comes from its step position,
        // converted from the map container to global coordinates and from there to the scene root,
        // in which the result is expressed.
        const Point position = map->mapContainer()->localToGlobal(pin->stepPosition());
        const Point inRoot = root->globalToLocal(position);
        const double width = own.width * PIN_BOUNDS_SCALE;
        const double height = own.height * PIN_BOUNDS_SCALE;
        // A pin of 40 by 60 gives a box of 100 by 150, centred horizontally on the position, with
        // 97.5 above it and 52.5 below.
        return Rect{inRoot.x - width / 2, inRoot.y - PIN_BOUNDS_TOP * height, width, height};
    }
    if (const Ref<DisplayObject> spot = currentSpot(); spot && root) {
        const Rect own = spot->boundsIn(*root);
        // A spot of 60 by 40 at (100, 80) gives a box of 75 by 50 at (85, 70).
        return Rect{own.x + SPOT_BOUNDS_SHIFT.x, own.y + SPOT_BOUNDS_SHIFT.y, own.width * SPOT_BOUNDS_SCALE,
                    own.height * SPOT_BOUNDS_SCALE};
    }
    // Callers must expect no bounds, as when neither a map nor a bonus page is up.
    return std::nullopt;
}

// What the conditions reach.

Ref<EventDispatcher> TutorialController::dispatcher() const {
    return _dispatcher;
}

Ref<ScreenController> TutorialController::screenController() const {
    // The controller's own reference wins when it is set; otherwise the current screen controller
    // is looked up on each call.
    return _screenController ? Ref<ScreenController>(_screenController) : ScreenController::current();
}

SessionModel& TutorialController::sessionModel() const {
    // The pointer is followed without a test, so the session model has to be set before a
    // condition asks for it. The same holds for the game model below.
    return *_sessionModel;
}

GameModel& TutorialController::gameModel() const {
    return *_gameModel;
}

}
