/*
 * Runs the lessons that follow the player's state and not a grid: running out of lives, spending
 * gems, finding bonus content. Each tests a flag or a saved stage, brings up the counter or view
 * it speaks about, and then starts a script. Popups set the pace: some end a lesson when they open
 * or close, and waitForNoPopup holds a lesson back until none is left. The bonus lessons advance
 * through the stages card, spot, lock, counter and complete, saved in the data store, so each
 * visit takes up the next one.
 */
#include "domain/gamedata/BoSaga.h"
#include "domain/gamedata/BoSeason.h"
#include "domain/gamedata/StaticData.h"
#include "domain/persistence/TamselDataStore.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/IRProgressController.h"
#include "domain/session/SessionModel.h"
#include "features/bonus/BonusPadlockView.h"
#include "features/bonus/PageScreen.h"
#include "features/map/MapMenuScreen.h"
#include "features/map/counters/GlobalStarCounter.h"
#include "features/play/GameController.h"
#include "features/selector/CardContainer.h"
#include "features/selector/MapSelectorScreen.h"
#include "features/tutorial/IHintCursor.h"
#include "features/tutorial/ITutorialLayer.h"
#include "features/tutorial/TutorialController.h"
#include "features/tutorial/TutorialScript.h"
#include "features/tutorial/TutorialStep.h"
#include "features/tutorial/condition/GpuButtonCondition.h"
#include "features/tutorial/condition/GpuDisplayCondition.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/errors/Warning.h"
#include "lumo/i18n/DateHelpers.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/IMessageBox.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/time/OneShotTimer.h"
#include "platform/core/MainLoop.h"
#include "platform/inject/Wiring.h"
#include "platform/tween/Tweens.h"
#include "ui/screens/ScreenLock.h"
#include "ui/widgets/counters/MenuHpCounter.h"
#include "ui/widgets/counters/MenuPpCounter.h"

#include <cmath>

// The lessons about lives, gems and the bonus content.

namespace quarrow::inline features {
namespace {

// Both strings serve twice: as script names, and as the values that _context is compared with.
constexpr std::string_view OUT_OF_LIVES = "ool";
constexpr std::string_view PHONE_OUT_OF_LIVES = "smart_ool";
constexpr double WEB_OUT_OF_LIVES_END_MS = 700;
constexpr int BONUS_CARD_MAP = -2;
constexpr double POST_ADD_DELAY_MS = 5;

/// The lines of the lessons that the engine builds itself.
constexpr std::string_view CARD_HINT_TOUCH =
    N_("A new bonus card! Touch it to reach the bonus episodes of %1, season\u00A0%2. The golden button of the menu "
       "bar leads there too.");
constexpr std::string_view CARD_HINT_CLICK =
    N_("A new bonus card! Click it to reach the bonus episodes of %1, season\u00A0%2. The golden button of the menu "
       "bar leads there too.");

bool isTouchLayout() {
    return settingsContext().isMobileLayout();
}

}

void TutorialController::wireFeatureTriggers(Wiring& /*wiring*/) {
    MessageBoxManager& popups = MessageBoxManager::instance();
    popups.on(MessageBoxManagerEvent::EVENT_MSGBOX_ADDED, this, &TutorialController::popupAdded);
    // Removals matter as much as additions: most endings of the lives lesson come from a popup
    // closing.
    popups.on(MessageBoxManagerEvent::EVENT_MSGBOX_REMOVED, this, &TutorialController::popupRemoved);
}

void TutorialController::popupAdded(const MessageBoxManagerEvent& event) {
    if (!event.msgbox) {
        return;
    }
    // Popups are recognised by class name as text, so renaming one of these classes must be
    // matched here; the compiler will not notice.
    const std::string name = event.msgbox->className();
    // Full lives are required because a purchase can succeed without filling them, and the lesson
    // then goes on.
    if (name == "ClassicPurchaseSuccessMessageBox" && inOutOfLivesLesson() && livesFull()) {
        endOutOfLivesTuto();
    }
}

void TutorialController::popupRemoved(const MessageBoxManagerEvent& event) {
    if (!event.msgbox) {
        return;
    }
    const std::string name = event.msgbox->className();
    // Only the "ool" context ends here; the phone's lesson does not react to this popup.
    if (name == "ClassicLivesNotificationMessageBox" && _context == OUT_OF_LIVES) {
        endOutOfLivesTuto();
    } else if (name == "ClassicMoreHpMessageBox" && inOutOfLivesLesson()) {
        if (settingsContext().isCanvasLayout()) {
            // Closing the purchase popup may bring up the lives notification. After 700 ms the
            // lesson ends only if that notification is not showing; if it is, its own removal ends
            // the lesson through the branch above.
            _hpFueTestTimer = OneShotTimer::after(
                WEB_OUT_OF_LIVES_END_MS,
                {this, [this] {
                     if (_context == OUT_OF_LIVES &&
                         !MessageBoxManager::instance().hasMessageBoxOfTypeName("ClassicLivesNotificationMessageBox")) {
                         endOutOfLivesTuto();
                     }
                 }});
        } else {
            endOutOfLivesTuto();
        }
    } else if (name == "ClassicUnlockSagaMessageBox") {
        showMenuHint();
    }
}

// Out of lives.

bool TutorialController::inOutOfLivesLesson() const {
    if (_context == OUT_OF_LIVES || _context == PHONE_OUT_OF_LIVES) {
        return true;
    }
    // The phone's lesson is over once its popup shows with nothing to buy; the popup still ends it.
    return settingsContext().isSmartLayout && TutorialState::fuePendingOutOfHP() && TutorialState::isOOHPTutoDone();
}

bool TutorialController::livesFull() const {
    const Ref<HpModel>& lives = _gameModel->hpCache();
    // Lives above the maximum count as full, and a missing model counts as not full.
    return lives && lives->hp() >= lives->hpMaxGD();
}

void TutorialController::oolFue() {
    // Only notes that the lesson is due; startOutOfLivesWhenFree or the end of the popups starts
    // it. Once the lesson is done, the request is dropped.
    if (!TutorialState::isOOHPTutoDone()) {
        TutorialState::facts().fuePendingOutOfHP = true;
    }
}

void TutorialController::startOutOfLivesWhenFree() {
    // With no popup open there may be no closing event to wait for, so the lesson starts directly.
    if (MessageBoxManager::instance().messageBoxCount() == 0) {
        startOutOfLivesTuto();
    } else {
        waitForNoPopup();
    }
}

void TutorialController::waitForNoPopup() {
    MessageBoxManager& popups = MessageBoxManager::instance();
    // Removing before adding leaves one subscription however often this is called. The present
    // number of popups is not looked at: the lesson waits for the next time the last one closes.
    popups.off(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this, &TutorialController::onNoMorePopup);
    popups.on(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this, &TutorialController::onNoMorePopup);
}

void TutorialController::onNoMorePopup() {
    // The star counter's lesson may be waiting for the same moment, and it comes before the lives.
    if (_page && TamselDataStore::instance().bonusTutoStage() == TamselDataStore::BT_STEP_COUNTER && !active()) {
        showGlobalStars();
    }
    // While the lives lesson is pending, the listener stays on, and startOutOfLivesTuto removes it
    // once its own test passes. With lives left the listener thus survives for a later try.
    if (TutorialState::fuePendingOutOfHP()) {
        startOutOfLivesTuto();
    } else {
        MessageBoxManager::instance().off(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this,
                                          &TutorialController::onNoMorePopup);
    }
}

void TutorialController::startOutOfLivesTuto() {
    const Ref<HpModel>& lives = _gameModel ? _gameModel->hpCache() : nullptr;
    // After the gems lesson the phone teaches its lives whatever their number.
    const bool afterGems = std::exchange(_livesLessonAfterGems, false);
    // With 0 lives the lesson starts either way; with 3 it starts only after the gems. The flag is
    // already lowered at this point, so it serves a single attempt, even one that stops here.
    if (!lives || (lives->hp() > 0 && !afterGems)) {
        return;
    }
    MessageBoxManager::instance().off(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this,
                                      &TutorialController::onNoMorePopup);
    const std::string nextLife = DateHelpers::timestampToString(
        lives->nextHpIncr(), {.divideBy = 1, .noWhiteSpace = true, .noLeftPadding = true, .useAlphaDelimiters = true});
    // The counter is brought up before the script starts, and the lesson is given up when there is
    // none to show.
    if (!showLivesCounter(*lives, nextLife)) {
        warning("could not start ool tuto");
        return;
    }
    if (const Ref<TutorialScript> lesson = script(std::string(afterGems ? PHONE_OUT_OF_LIVES : OUT_OF_LIVES))) {
        startScript(lesson, ITutorialLayer::LAYOUT_OOL_BOTTOM);
    }
    // Saved as the lesson starts, so leaving the game halfway does not lose it.
    TamselDataStore::instance().setTutoHeavy(true);
    TamselDataStore::instance().flush();
}

bool TutorialController::showLivesCounter(const HpModel& lives, const std::string& nextLife) {
    if (settingsContext().isSmartLayout) {
        return showPhoneLivesBar(lives, nextLife);
    }
    const Ref<MapMenuScreen> menu = _mapMenu;
    const Ref<MenuHpCounter> counter = menu ? menu->menuHpCounter() : nullptr;
    // False tells the caller that the menu or its counter is missing, and nothing has been changed
    // in that case.
    if (!counter) {
        return false;
    }
    // The numbers are filled in before the counter appears, so it does not show old ones.
    menu->setHp(lives.hp());
    menu->setHpMax(lives.hpMaxGD());
    menu->setNextHpText(nextLife);
    counter->setVisible(true);
    return true;
}

void TutorialController::endOutOfLivesTuto() {
    // The flags are lowered before the event, so whoever redraws the lives on it reads the
    // finished state.
    settingsContext().HP_FUE = false;
    TutorialState::facts().fuePendingOutOfHP = false;
    _dispatcher->bubble(GameEvent::HP_FORCE_DISPLAY_UPDATE);
    if (active()) {
        close();
    }
}

void TutorialController::viewHp(int /*lives*/) {
    // The number passed in is not used; the model decides. With 4 lives out of 5 the lesson stays,
    // with 5 it ends.
    if (TutorialState::fuePendingOutOfHP() && active() && livesFull()) {
        endOutOfLivesTuto();
    }
}

// Gems.

void TutorialController::startPpTuto(bool imminent) {
    if (TutorialState::ppTutoDone()) {
        return;
    }
    // Set for the intro as well as for the lesson itself, because startPpTutoRow does nothing
    // without it.
    TutorialState::facts().ppTutoStarted = true;
    if (!imminent) {
        if (const Ref<TutorialScript> intro = script("ppIntro")) {
            startScript(intro, ITutorialLayer::LAYOUT_NONE);
        }
        return;
    }
    const int initialGems = StaticData::instance().global().userInit();
    // Gives a mobile player with no gems the starting amount, so there is something to spend in
    // the lesson. With a starting amount of 10, a balance of 0 becomes 10, while a balance of 3 is
    // left alone.
    if (TamselConfig::instance().isMobile() && _gameModel->ppCache()->pp() == 0) {
        _gameModel->ppCache()->updatePpTo(initialGems);
        _gameModel->ppCache()->save();
    }
    // A paused controller is resumed before the new script is handed to it.
    if (_paused) {
        resume();
    }
    showGemsCounter();
    if (const Ref<TutorialScript> lesson = script("freepp"); lesson && !lesson->steps().empty()) {
        // The amount goes into the first step before the script starts, which is also why a script
        // without steps is passed over.
        lesson->steps().front()->updateMessageParam({initialGems});
        startScript(lesson, ITutorialLayer::LAYOUT_MAP);
    }
}

void TutorialController::showGemsCounter() {
    if (settingsContext().isSmartLayout) {
        showPhoneGemsBar();
    } else if (const Ref<MapMenuScreen> menu = _mapMenu; menu && menu->menuPpCounter()) {
        menu->menuPpCounter()->setVisible(true);
    }
}

void TutorialController::startPpTutoRow() {
    if (!TutorialState::ppTutoStarted()) {
        return;
    }
    // The lesson that is running gives way to this one.
    if (active()) {
        close(true);
    }
    const bool phone = settingsContext().isSmartLayout;
    // The phone has a script of its own for this and shows it instantly.
    if (const Ref<TutorialScript> lesson = script(phone ? "freepprow_smart" : "freepprow")) {
        startScript(lesson, ITutorialLayer::LAYOUT_MAP, {.instant = phone});
    }
}

void TutorialController::validatePpTuto() {
    TutorialState::facts().ppTutoStarted = false;
    TutorialState::updatePpTutoStateTo(TutorialState::PP_TUTO_DONE);
    // The phone teaches its lives after the gems, unless the player has met that lesson already, out of lives: the
    // gems lesson comes before the first use's last level only after it.
    if (settingsContext().isSmartLayout) {
        if (!TutorialState::phoneFirstUseEndedEarly()) {
            // Both flags must be up before the wait: onNoMorePopup tests the first, and
            // startOutOfLivesTuto reads the second to teach a player who still has lives.
            TutorialState::facts().fuePendingOutOfHP = true;
            _livesLessonAfterGems = true;
            waitForNoPopup();
        }
        return;
    }
    // Elsewhere the lives lesson follows only if it was already due.
    if (TutorialState::fuePendingOutOfHP()) {
        waitForNoPopup();
    }
}

void TutorialController::startStarterGemsTuto() {
    if (active()) {
        close();
    }
    if (const Ref<TutorialScript> lesson = script("startergems")) {
        startScript(lesson, ITutorialLayer::LAYOUT_NONE);
    }
}

// The bonus card of the episode selector.

void TutorialController::bonusCardAdded() {
    const Ref<MapSelectorScreen> screen = _mapSelectorScreen;
    // Readiness is tested before the store's stage is read, and only the card stage goes further.
    if (!screen || !TamselDataStore::ready() ||
        TamselDataStore::instance().bonusTutoStage() != TamselDataStore::BT_STEP_CARD) {
        return;
    }
    // Holds the selector while it moves to the card; bonusCardDisplayed gives the lock back.
    _mapSelectorScreenLock = screen->getLock();
    // Subscribed before the move, so a card displayed during goToMap is not missed.
    _listeners.on(screen, CardContainer::EVENT_CARD_DISPLAYED, this, [this] { bonusCardDisplayed(); });
    screen->goToMap(BONUS_CARD_MAP);
}

void TutorialController::bonusCardDisplayed() {
    const Ref<MapSelectorScreen> screen = _mapSelectorScreen;
    // Released ahead of the checks, so the early return cannot leave the selector locked.
    releaseSelectorLock();
    if (!screen || TamselDataStore::instance().bonusTutoStage() != TamselDataStore::BT_STEP_CARD) {
        return;
    }
    // Scrolling would carry the card away from the highlight.
    screen->setFreezeScrolling(true);
    const Ref<DisplayObject> firstSlot = screen->firstCard();
    // A quarter of the card's width: 200 gives a border of 50, and a missing card gives 0.
    const double border = firstSlot ? firstSlot->width() / 4 : 0;
    // Two parts work together: the first points out the first card and leaves it clickable, the
    // second watches for a touch ending on the bonus card.
    const auto condition = make<CompositeCondition>(CompositeCondition::Conditions{
        make<GpuDisplayCondition>(
            GpuDisplayOptions{.object = firstSlot, .border = border, .oval = true, .clickable = true}),
        make<GpuButtonCondition>(GpuButtonTarget{.button = screen->tutoBonusCard()},
                                 GpuButtonOptions{.oval = false, .phase = TouchPhase::Ended})});
    const Ref<BoSaga> saga = _gameModel->currentSaga();
    const Ref<BoMap> map = _sessionModel->currentMap();
    const Ref<BoSeason> season = map ? StaticData::instance().seasons().getSeasonFromId(map->seasonId()) : nullptr;
    const auto step =
        make<TutorialStep>("tutocard", std::string(isTouchLayout() ? CARD_HINT_TOUCH : CARD_HINT_CLICK), condition);
    // An unknown quest or season becomes an empty name or a 0, so the lesson can still be shown.
    step->updateMessageParam({saga ? saga->displayName() : std::string(), season ? season->order() : 0});
    startScript(TutorialScript::ofStep(step), ITutorialLayer::LAYOUT_CARD_TUTO);
    // Moves on as soon as the hint starts, so the next visit to the selector does not repeat it.
    setBonusStage(TamselDataStore::BT_STEP_SPOT);
}

void TutorialController::releaseSelectorLock() {
    // The member is emptied before the release, so a second call finds nothing to release.
    if (const Ref<ScreenLock> lock = std::exchange(_mapSelectorScreenLock, nullptr)) {
        lock->release();
    }
}

void TutorialController::setBonusStage(int stage) {
    TamselDataStore& store = TamselDataStore::instance();
    // Writes only a real change, sparing a flush; the order of the stages is left to the callers.
    if (store.bonusTutoStage() != stage) {
        store.setBonusTutoStage(stage);
        store.flush();
    }
}

}

namespace quarrow::inline features {
namespace {

constexpr std::string_view PADLOCK_HINT_TOUCH =
    N_("This bonus episode is still locked. Tap the padlock to find out how to open it!");
constexpr std::string_view PADLOCK_HINT_CLICK =
    N_("This bonus episode is still locked. Click the padlock to find out how to open it!");
constexpr std::string_view GLOBAL_STARS_HINT =
    N_("This counter adds up every star of the classic and bonus episodes of %1, season\u00A0%2. It changes when you "
       "switch quests or seasons.");

}

// The bonus page.

void TutorialController::pageAdded(const Ref<PageScreen>& page) {
    _page = page;
    // An unknown account age is recorded as -1, which keeps it apart from an age of 0.
    TutorialState::facts().accountAge = _sessionModel->accountAge() ? _sessionModel->accountAge()->value : -1;
    // The delayed step reads _page afresh, so a page removed in the meantime starts nothing.
    MainLoop::instance().after(POST_ADD_DELAY_MS, {this, [this] { pagePostAdded(); }});
}

void TutorialController::pageRemoved(const Ref<PageScreen>& page) {
    // Taken off the page before the members are cleared, so a departing page cannot call back into
    // a lesson.
    page->off(PageScreen::EVENT_DISPLAY_PADLOCK, this);
    page->off(PageScreen::EVENT_TRIGGER_SPOT, this);
    _page = nullptr;
    _bonusPadlock = nullptr;
    closeSingleScreenScript(true);
}

void TutorialController::pagePostAdded() {
    const Ref<PageScreen> page = _page;
    if (!page || !TamselDataStore::ready()) {
        return;
    }
    // A visit handles one stage only. The spot stage saves the lock stage and stops, so the
    // padlock is listened for on the next page that is added.
    switch (TamselDataStore::instance().bonusTutoStage()) {
    case TamselDataStore::BT_STEP_SPOT:
        // Subscribed before the lesson starts, and removed by the first tap, which is the only one
        // that counts.
        _listeners.on(page, PageScreen::EVENT_TRIGGER_SPOT, this, [this] {
            if (const Ref<PageScreen> shown = _page) {
                shown->off(PageScreen::EVENT_TRIGGER_SPOT, this);
            }
            _page = nullptr;
            // Without its page the step is done, even when the tap started nothing, such as one that only dropped a
            // start already reserved.
            update();
        });
        if (const Ref<TutorialScript> lesson = script("page")) {
            startScript(lesson, ITutorialLayer::LAYOUT_NONE, {.instant = true});
        }
        setBonusStage(TamselDataStore::BT_STEP_LOCK);
        break;
    case TamselDataStore::BT_STEP_LOCK:
        // Nothing is shown yet: the hint waits until the page displays its padlock.
        _listeners.on(page, PageScreen::EVENT_DISPLAY_PADLOCK, this, [this] { showPadlockHint(); });
        break;
    case TamselDataStore::BT_STEP_COUNTER:
        // Reached when the padlock hint was given on an earlier visit but the counter was not yet
        // explained.
        showGlobalStars();
        break;
    default:
        break;
    }
}

void TutorialController::showPadlockHint() {
    const Ref<PageScreen> page = _page;
    // A page that can unlock by itself needs no hint; the stage stays at the lock, ready for
    // another page.
    if (!page || page->isPageAutoUnlockable()) {
        return;
    }
    const Ref<DisplayObject> padlock =
        page->padlockView() ? Ref<DisplayObject>(page->padlockView()->padLock()) : nullptr;
    // Kept for as long as the page is shown; pageRemoved clears it.
    _bonusPadlock = padlock;
    const double border = padlock ? padlock->width() / 4 : 0;
    const auto condition = make<GpuButtonCondition>(GpuButtonTarget{.button = padlock},
                                                    GpuButtonOptions{.border = border, .phase = TouchPhase::Ended});
    startScript(TutorialScript::ofStep(make<TutorialStep>(
                    "padlock", std::string(isTouchLayout() ? PADLOCK_HINT_TOUCH : PADLOCK_HINT_CLICK), condition)),
                ITutorialLayer::LAYOUT_UPPER_LEFT);
    // Saved before the wait, because onNoMorePopup shows the star counter only at this stage. When
    // the last popup closes with the page still present and no lesson active, the next hint
    // follows.
    setBonusStage(TamselDataStore::BT_STEP_COUNTER);
    waitForNoPopup();
}

void TutorialController::showGlobalStars() {
    const Ref<PageScreen> page = _page;
    // Both a page visit and the end of the popups lead here. The stage test lets the first one
    // through, and after it the stage is complete.
    if (!page || TamselDataStore::instance().bonusTutoStage() != TamselDataStore::BT_STEP_COUNTER) {
        return;
    }
    const auto condition = make<GpuDisplayCondition>(
        GpuDisplayOptions{.object = page->globalStarCounter(), .border = 2, .alignment = "B", .oval = false});
    // The hint explains a counter and asks for no press on it, so it carries a skip button to be
    // dismissed with.
    const auto step = make<TutorialStep>("globalstars", std::string(GLOBAL_STARS_HINT), condition,
                                         TutorialStepOptions{.skipButtonType = std::string(TutorialStep::SKIP_PICTO)});
    const Ref<BoSaga>& saga = page->saga();
    step->updateMessageParam(
        {saga ? saga->displayName() : std::string(), page->season() ? page->season()->order() : 0});
    startScript(TutorialScript::ofStep(step, std::nullopt, {.skipable = true}), ITutorialLayer::LAYOUT_UPPER_LEFT);
    // The last stage: from here on, page visits and closing popups start no bonus lesson.
    setBonusStage(TamselDataStore::BT_STEP_COMPLETE);
}

}
