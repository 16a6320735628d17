/*
 * Starts the phone layout's lessons when its screens are ready for them, and updates its lives and
 * gems bars. The selector's lessons begin a moment after it is added: phoneSelectorPostAdded arms
 * the padlock hint or asks for the out-of-lives lesson. The booster lesson is chosen by
 * startPhoneBoosterTuto and run by launchPhoneBoosterTuto, possibly only after the ready-go box
 * has gone. Across such waits the state is kept in _phoneSelector, _boosterView and
 * _currentGridTutoBoosterId, which the later step reads again.
 */
#include "domain/gamedata/BoGrid.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/session/DataSession.h"
#include "domain/session/MapDataSession.h"
#include "domain/session/SessionModel.h"
#include "domain/tutorial/TutorialState.h"
#include "features/gridflow/mission/ClassicReadyGoMessageBox.h"
#include "features/phone/SmartBoostersView.h"
#include "features/phone/SmartGridScreen.h"
#include "features/phone/SmartMenuBar.h"
#include "features/phone/SmartPadlockView.h"
#include "features/phone/SmartSelectorScreen.h"
#include "features/tutorial/ITutorialLayer.h"
#include "features/tutorial/TamselTypeConverter.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialScript.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/GpuButtonCondition.h"
#include "features/tutorial/lessons/ElementPaths.h"
#include "lumo/errors/Warning.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/IMessageBox.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/MainLoop.h"
#include "platform/tween/Tweens.h"
#include "ui/screens/ScreenController.h"

// The lessons of the phone layout: its episode selector's padlock and lives, and its booster bar.

namespace quarrow::inline features {
namespace {

constexpr double POST_ADD_DELAY_MS = 5;
/// The bonus lesson's stage before it begins.
constexpr int BONUS_TUTO_NOT_BEGUN = -1;
constexpr std::string_view PHONE_PADLOCK_HINT =
    N_("This Episode is still locked. Tap the padlock to learn how to unlock it!");

constexpr int HEALTH_KIT_ID = 15;
constexpr double HEALTH_KIT_LESSON_SHARE = 0.1;

}

// The episode selector.

void TutorialController::phoneSelectorAdded(const Ref<SmartSelectorScreen>& selector) {
    // Stored before the delay, because phoneSelectorPostAdded finds the selector only through this
    // member. An account age of -1 means that the session has none.
    _phoneSelector = selector;
    TutorialState::facts().accountAge = _sessionModel->accountAge() ? _sessionModel->accountAge()->value : -1;
    MainLoop::instance().after(POST_ADD_DELAY_MS, {this, [this] { phoneSelectorPostAdded(); }});
}

// Undoes what the selector's arrival set up. With _phoneSelector cleared, a delayed
// phoneSelectorPostAdded that still runs returns at once.
void TutorialController::phoneSelectorRemoved() {
    if (const Ref<SmartSelectorScreen> selector = _phoneSelector; selector && selector->lockButton()) {
        selector->lockButton()->off(SmartPadlockView::PADLOCK, this);
    }
    _phoneSelector = nullptr;
    closeSingleScreenScript(true);
}

// Runs after the delay, so the selector may have gone in the meantime. The bonus stage is read
// only once the data store is ready.
void TutorialController::phoneSelectorPostAdded() {
    const Ref<SmartSelectorScreen> selector = _phoneSelector;
    if (!selector || !TamselDataStore::ready()) {
        return;
    }
    // The padlock is listened to only while the bonus lesson has not begun; at any later stage a
    // tap brings no hint.
    if (selector->lockButton() && TamselDataStore::instance().bonusTutoStage() == BONUS_TUTO_NOT_BEGUN) {
        _listeners.on(selector->lockButton(), SmartPadlockView::PADLOCK, this, [this] { showPhonePadlockHint(); });
    }
    if (!TutorialState::ppTutoStarted() && TutorialState::fuePendingOutOfHP() && !TutorialState::isOOHPTutoDone()) {
        startOutOfLivesWhenFree();
    }
}

void TutorialController::showPhonePadlockHint() {
    const Ref<SmartSelectorScreen> selector = _phoneSelector;
    const Ref<SmartPadlockView> lock = selector ? selector->lockButton() : nullptr;
    if (!lock) {
        return;
    }
    // The hint answers one tap: with the listener gone, further taps on this padlock do not
    // restart the script.
    lock->off(SmartPadlockView::PADLOCK, this);
    // The padlock stops its entrance where it will stay, so that the hole fits it.
    killTweensOf(lock);
    lock->setX(0);
    // Built after the padlock has been put at its final place. The step waits for the touch to end
    // on the button, not for its start.
    const auto condition = make<GpuButtonCondition>(GpuButtonTarget{.button = lock->button()},
                                                    GpuButtonOptions{.phase = TouchPhase::Ended});
    startScript(TutorialScript::ofStep(make<TutorialStep>("padlock", std::string(PHONE_PADLOCK_HINT), condition)),
                ITutorialLayer::LAYOUT_SMART_EMPTY);
    // Recording the lock step moves the bonus lesson on, so that the next selector does not arm
    // the hint again.
    setBonusStage(TamselDataStore::BT_STEP_LOCK);
}

/// The selector's lives bar, found as the lessons find the map menu's counter.
bool TutorialController::showPhoneLivesBar(const HpModel& lives, const std::string& nextLife) {
    // Returns false, changing nothing, when there are no screens or the element found is not a
    // SmartMenuBar, so the caller can tell that no phone bar was updated.
    const Ref<ScreenController> screens = _screenController;
    const auto bar =
        screens ? screens->getScreenElementById(typeConverter().convertClassName("MapMenuScreen"), "menuHpCounter")
                      .as<SmartMenuBar>()
                : nullptr;
    if (!bar) {
        return false;
    }
    bar->setValue(lives.hp());
    bar->setValueMax(lives.hpMaxGD());
    bar->setInfoText(nextLife);
    bar->setVisible(true);
    return true;
}

/// The selector's gems bar, which shows from the gems lesson on.
void TutorialController::showPhoneGemsBar() {
    // Does nothing when the bar is not on screen, and unlike the lives bar it does not report
    // this.
    const Ref<ScreenController> screens = _screenController;
    const std::string selector = typeConverter().convertClassName(std::string(ElementPaths::GEMS_COUNTER.container));
    if (const auto bar =
            screens ? screens->getScreenElementById(selector, ElementPaths::GEMS_COUNTER.path).as<SmartMenuBar>()
                    : nullptr) {
        bar->setVisible(true);
    }
}

// The booster bar.

void TutorialController::startPhoneBoosterTuto(SmartGridScreen& screen) {
    // Cleared first, so that each early return below leaves the grid without a booster lesson.
    _currentGridTutoBoosterId = NO_BOOSTER;
    const std::vector<int> owned = _gameModel->rewardedBoostersInventory()->getBoosterIdsOwned();
    if (!screen.allowBoosterTuto() || owned.empty() || !screen.boostersView()) {
        return;
    }
    // Only the first owned booster is considered. If it has no slot in the bar or no script, the
    // others are not tried.
    const int boosterId = owned.front();
    const auto& slots = screen.boostersView()->allBoosters();
    const auto slot = std::ranges::find_if(slots, [boosterId](const Ref<SmartGridBooster>& booster) {
        return booster->boBooster() && booster->boBooster()->id() == boosterId;
    });
    const Ref<DataSession>& session = _sessionModel->current();
    // The lesson gives way to a running script, to a grid with its own lesson, to the core
    // tutorial and to a time limit.
    if (slot == slots.end() || !session || active() || currentGridHasNonEmptyTuto() || isInCoreTuto() ||
        (session->boGrid() && session->boGrid()->hasTimeLimit())) {
        return;
    }
    // The script's name carries the booster id: 15 looks up "booster_15_smart".
    const Ref<TutorialScript> lesson = script("booster_" + std::to_string(boosterId) + "_smart");
    if (!lesson) {
        return;
    }
    _currentGridTutoBoosterId = boosterId;
    _boosterView = (*slot)->hitZone();
    // While the ready-go box is up the lesson waits for it to be hidden; the listener holds the
    // script until then.
    if (const auto readyGo = MessageBoxManager::instance().getMessageBoxOfType<ClassicReadyGoMessageBox>()) {
        _listeners.on(readyGo, MessageBoxEvent::EVENT_MSGBOX_HIDDEN, this,
                      [this, lesson] { launchPhoneBoosterTuto(lesson); });
    } else {
        launchPhoneBoosterTuto(lesson);
    }
}

// Reads _boosterView again rather than taking the slot as an argument, since the start may have
// been put off; without a view it warns and starts nothing.
void TutorialController::launchPhoneBoosterTuto(const Ref<TutorialScript>& lesson) {
    const Ref<DisplayObject> button = _boosterView;
    if (!button) {
        warning("cannot start booster tuto without booster item on stage, skipping...");
        return;
    }
    // The session's value is changed only if the script really started and teaches the health kit.
    // It becomes a tenth of maxDps, cut down: 255 gives 25.
    if (startScript(lesson, currentSitLayout()) && _currentGridTutoBoosterId == HEALTH_KIT_ID) {
        _sessionModel->setDps(static_cast<int>(HEALTH_KIT_LESSON_SHARE * _sessionModel->current()->maxDps()));
    }
}

}
