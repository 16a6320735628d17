/*
 * Drives the map screen from arrival to departure. When the screen is added, it reads the result
 * of the last game from the scope, queues the popups that result calls for, and fills the view. A
 * timer and the popup manager's event then wait until no popup is left, and only after that does
 * launchAnims start the marker, counters and intro animations. Pin clicks go through the lives
 * model before a step opens. The checks on arrival read flags that the screen clears later, so
 * they have to come before initModel and initCursor.
 */
#include "features/map/MapScreenMediator.h"

#include "domain/analytics/LogEvent.h"
#include "domain/analytics/TamselAppEventManager.h"
#include "domain/gamedata/StaticData.h"
#include "domain/player/BoostersInventory.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "domain/store/BuyController.h"
#include "domain/store/ProductRestoreCheckHelper.h"
#include "domain/tutorial/TutorialGate.h"
#include "features/map/MapScreen.h"
#include "features/offers/ClassicPpIntroMessageBox.h"
#include "features/offers/ClassicStarterPackLandingMessageBox.h"
#include "features/offers/PeriodicOfferHelper.h"
#include "features/offers/SpecialOffersConditionsController.h"
#include "features/offers/StarterPackPurchaseHelper.h"
#include "features/play/GameController.h"
#include "features/progression/ClassicBonusPageUnlockMessageBox.h"
#include "features/progression/ClassicBonusUnlockMessageBox.h"
#include "features/progression/ClassicBoosterUnlockMessageBox.h"
#include "features/progression/ClassicMapCompletedMessageBox.h"
#include "features/progression/MapCompletedFormaters.h"
#include "features/shop/bank/ClassicMorePpMessageBox.h"
#include "features/shop/lives/ClassicMoreHpMessageBox.h"
#include "features/tutorial/PpTutorialDummyMessageBoxHelper.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/TamselConfig.h"
#include "lumo/context/events/GridEvents.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/context/events/SocialEvents.h"
#include "lumo/context/events/StoreEvents.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "lumo/messagebox/MessageBoxSequencer.h"
#include "lumo/time/OneShotTimer.h"
#include "platform/inject/Wiring.h"
#include "platform/tween/AnimationClock.h"
#include "ui/widgets/counters/MenuHpCounter.h"

namespace quarrow::inline features {
namespace {

// Steps count from 0, so this is the index of the last one on a full map.
constexpr int LAST_STEP = MapState::STEP_PER_MAP - 1;
// Splits the steps needed for a box into a map and a step on it. If 50 were needed at 40 steps a
// map, that would be map index 1, step index 10.
constexpr int BONUS_BOX_MAP_INDEX = BonusBoxState::STEPS_TO_OPEN_BOX / MapState::STEP_PER_MAP;
constexpr int BONUS_BOX_STEP = BonusBoxState::STEPS_TO_OPEN_BOX % MapState::STEP_PER_MAP;
constexpr double POPUP_TEST_MS = 500;
constexpr double ANIMATION_START_MS = 10;

bool hasPopups() {
    return MessageBoxManager::instance().messageBoxCount() > 0;
}

}

MapScreenMediator::MapScreenMediator() = default;
MapScreenMediator::~MapScreenMediator() = default;

void MapScreenMediator::wire(Wiring& wiring) {
    // The base class's wiring has to stay, as fields such as _scope and _gameModel are used below
    // but not injected here.
    MapMenuMediator::wire(wiring);
    wiring.inject(_bonusContentFactory, "bonusContentFactory");
    wiring.inject(_specialOffers, "specialOffersConditionsController");
    wiring.onViewAdded(&MapScreenMediator::viewContentAdded);
    wiring.onViewRemoved(&MapScreenMediator::viewContentRemoved);
    wiring.onViewRemoved<ClassicMorePpMessageBox>({this, &MapScreenMediator::onPpShopRemoved});
    // Closing the lives popup sets the gem shop's context back to the map, the same value as on
    // arrival.
    wiring.onViewRemoved<ClassicMoreHpMessageBox>(
        {this, [] { ClassicMorePpMessageBox::context() = ClassicMorePpMessageBox::CONTEXT_MAP; }});
    wiring.handle(GameEvent::GAME_SHOW, &MapScreenMediator::onGameShow);
    wiring.handle(GameEvent::LEAVE_SCREEN, &MapScreenMediator::leavingScreen);
    wiring.handle(GameEvent::JUST_COMPLETED_ALL_STARS, [this] { _justCompletedAllStars = true; });
    wiring.handle(GameEvent::FRIENDS_PROGRESSED, [this] {
        if (isMapShowing()) {
            _mScreen->setFriendsProgress();
        }
    });
}

// Sets up a newly added map, in an order that matters: the scope moves to the new step first, the
// popups that depend on the last game are checked, and then the view is filled. The popup test
// comes last but for the offers, half a second later, so that popups queued here have time to
// open.
void MapScreenMediator::viewContentAdded(const Ref<MapScreen>& screen) {
    ClassicMorePpMessageBox::context() = ClassicMorePpMessageBox::CONTEXT_MAP;
    _dispatcher->bubble(GameEvent::DISPLAY_PROMO_MB);
    TamselAppEventManager::instance().logMapViewed(*_sessionModel->currentMap());
    bool hasUnlockedBonus = false;
    if (_scope->isNewProgress()) {
        moveToNewStep();
        hasUnlockedBonus = checkBonusUnlocked();
    }
    // Has to run before initModel, which clears the new-high-score flag that this check reads.
    checkBonusPageUnlocked();
    checkGemsIntroduction();

    _mScreen = screen;
    _inProgress = false;
    AnimationClock::main().add(screen);
    // Set before initModel, because each pin adds the container's position once, when it is built.
    screen->mapContainer()->setY(settingsContext().platformHeightOffet());
    if (!hasUnlockedBonus) {
        // initModel may make the pitch at once, so the type must be there beforehand. It stays
        // unset when a bonus box was unlocked, so the two do not compete.
        screen->pitchLegendaryType = checkLegendary();
    }
    screen->initModel(_sessionModel);
    checkLockMenu();
    screen->updateMapTitle(_sessionModel->currentMap()->label(), _sessionModel->getSagaSeasonLabel());
    // The pins exist only after initModel. Each listener keeps its own copy of the pin's level.
    for (const Ref<IPinGroup>& pin : screen->pins()) {
        pin->on(IPinGroup::CLICKED, this, [this, index = pin->level()] { pinSelectStep(index); });
    }

    checkBoostersUnlocked();
    checkAllStars();
    disposeAndReset(_mapNoMoreMbTestTimer);
    _mapNoMoreMbTestTimer = OneShotTimer::after(POPUP_TEST_MS, {this, &MapScreenMediator::onNoMbTest});
    checkOffers();
    // The exchange stands first so that the flag is cleared whatever the other tests say. The
    // first map shown skips the gate check, and later ones run it only with no popup queued or
    // open.
    if (!std::exchange(_isFirstDisplay, false) && !MessageBoxManager::instance().sequencer()->hasMessageBox() &&
        !hasPopups()) {
        _dispatcher->bubble(GameEvent::MOBILE_CHECK_GATE_AUTO_UNLOCK);
    }
}

void MapScreenMediator::viewContentRemoved(const Ref<MapScreen>& screen) {
    // Undoes the setup from viewContentAdded. The popup listener goes first, so that closing
    // popups can no longer start animations for this map.
    MessageBoxManager::instance().off(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this);
    _inProgress = false;
    leavingScreen();
    AnimationClock::main().remove(screen);
    for (const Ref<IPinGroup>& pin : screen->pins()) {
        pin->off(IPinGroup::CLICKED, this);
    }
    _eventMap.clear();
    _mScreen.reset();
}

void MapScreenMediator::moveToNewStep() {
    _sessionModel->resetActiveStepIndex();
    // On a finished map the level is one past the last step, so it is capped: with 40 steps, level
    // 40 gives 39.
    _scope->preInit(GameplaySessionController::UNCHANGED, std::min(LAST_STEP, _scope->level()));
    if (_scope->isMapContext() && _scope->localScopeIdx() == LAST_STEP) {
        const Ref<BoSaga>& saga = _gameModel->currentSaga();
        _progressController->season().checkMapsProgressIntegrity(saga->isMain(), saga->isHardcore());
    }
}

// Tells whether arriving at this step opened a bonus box, and queues its popup. It needs
// moveToNewStep to have run, as it compares the scope's current step. The answer is also true when
// such a popup is already pending, so that the caller still leaves out the legendary pitch but no
// second popup is made.
bool MapScreenMediator::checkBonusUnlocked() {
    if (!settingsContext().F_FLAT_EPISODE || _scope->localScopeIdx() != BONUS_BOX_STEP ||
        _sessionModel->currentMapIndex() != BONUS_BOX_MAP_INDEX) {
        return false;
    }
    const Ref<BonusBoxModel> box =
        _bonusContentFactory->getBonusBoxBySagaAndSeason(_gameModel->currentSaga(), currentSeason());
    if (_progressController->bonusbox().isBonusBoxLocked(box)) {
        return false;
    }
    if (ClassicBonusUnlockMessageBox::isPending()) {
        return true;
    }
    const auto popup = make<ClassicBonusUnlockMessageBox>(box, _progressController);
    // The box is captured by value, so it is still there when the player chooses, long after this
    // method has returned.
    popup->events().addEventListener(ClassicBonusUnlockMessageBox::EVENT_GOTO_BOX, this,
                                     [this, box] { _gameController->goToPage(box->saga(), box->season()); });
    popup->events().addEventListener(ClassicBonusUnlockMessageBox::EVENT_PLAY_TUTO, this,
                                     [this] { _gameController->goToMapSelector(_gameModel->isCurrentSagaHardcore()); });
    popup->sequence();
    return true;
}

void MapScreenMediator::checkBonusPageUnlocked() {
    // A high score can open a bonus page, but on a completed map the page popup is left out.
    if (settingsContext().F_FLAT_EPISODE && _scope->isNewHighScore() &&
        !_progressController->map().isComplete(_sessionModel->currentMap())) {
        const Ref<BoSaga>& saga = _gameModel->currentSaga();
        if (ClassicBonusPageUnlockMessageBox::canBeDisplayed(*_progressController, *_bonusContentFactory, saga,
                                                             currentSeason())) {
            ClassicBonusPageUnlockMessageBox::createAndSequence(_gameController, *_progressController,
                                                                *_bonusContentFactory, saga, currentSeason());
        }
    }
}

void MapScreenMediator::checkGemsIntroduction() {
    // If the gem introduction shows, the follow-up is not run here; closing the gem shop also
    // triggers it.
    if (!ClassicPpIntroMessageBox::showWhenDue() && TutorialState::ppTutoDone()) {
        onPpShopRemoved();
    }
}

void MapScreenMediator::onPpShopRemoved() {
    PpTutorialDummyMessageBoxHelper::trigger();
    if (ProductRestoreCheckHelper::checkFetchingIsAllowed()) {
        // Reset before the fetch starts.
        ProductRestoreCheckHelper::resetFetchCheck();
        BuyController::instance().fetchStalledProducts();
    }
}

// Picks the legendary pitch from the last game. Completing the map or a perfect win asks the
// tutorial gate with true, and a loss asks with false. A win that is not perfect and does not
// complete the map gives no pitch.
int MapScreenMediator::checkLegendary() const {
    const bool hasCompletedMap = _scope->isNewProgress() && _scope->level() == MapState::STEP_PER_MAP;
    if (hasCompletedMap || (_scope->hasWon() && _scope->currentGrid().isPerfect())) {
        return TutorialGate::instance().checkLegendaryTuto(true);
    }
    return _scope->hasLost() ? TutorialGate::instance().checkLegendaryTuto(false) : TutorialGate::NO_PITCH;
}

// Brings both inventories in line with the boosters unlocked by progress. A booster not yet
// rewarded gets a popup and one free unit. One rewarded before but absent from the owned inventory
// is added with a count of 0, which unlocks it without a second gift.
void MapScreenMediator::checkBoostersUnlocked() {
    BoostersInventory& owned = *_gameModel->boostersInventory();
    BoostersInventory& rewarded = *_gameModel->rewardedBoostersInventory();
    int order = 0;
    for (const int id : _progressController->unlockedBoosters()) {
        if (!rewarded.isBoosterUnlocked(id)) {
            const auto booster = StaticData::instance().itemInfos().getItemById(id).as<BoBooster>();
            // The order rises only for boosters that get a popup: two new ones get 0 and 1,
            // whatever lies between them.
            make<ClassicBoosterUnlockMessageBox>(make<UnlockBoosterFormater>(booster, order++))->sequence();
            owned.addBooster(id);
            rewarded.addBooster(id);
            // Saved inside the loop, so each gift is on record before the next booster is handled.
            rewarded.save();
            _dispatcher->bubble(LogEvent::LOG_BOOSTER_ECO, {.booster = booster, .delta = 1});
        } else if (!owned.isBoosterUnlocked(id)) {
            owned.addBooster(id, 0);
        }
    }
}

void MapScreenMediator::checkAllStars() {
    // The flag is set by JUST_COMPLETED_ALL_STARS, which may come before the map is shown; the
    // exchange makes sure one event gives one popup.
    if (std::exchange(_justCompletedAllStars, false)) {
        make<ClassicMapCompletedMessageBox>(make<FullMapCompletedContentFormater>(_sessionModel->currentMap()))
            ->sequence();
    }
}

// Runs on mobile only. Purchases are restored once the gem tutorial is done and the helper allows
// it. Unlike the first landing, this can queue both the starter pack and the once-chance offer in
// one visit.
void MapScreenMediator::checkOffers() {
    if (!TamselConfig::instance().isMobile()) {
        return;
    }
    if (TutorialState::ppTutoDone() && ProductRestoreCheckHelper::checkRestoreIsAllowed()) {
        ProductRestoreCheckHelper::resetRestoreCheck();
        BuyController::instance().restorePurchasesFromStore(false);
    }
    const bool starterPackShows = StarterPackPurchaseHelper::isStarterPackDisplayable(
        nullptr, *_gameModel, _sessionModel->progressController()->season(), nullptr);
    // Reads _mScreen, so the screen must be stored before this method is called.
    if (_mScreen->ads() && starterPackShows) {
        make<ClassicStarterPackLandingMessageBox>(
            make<StarterPackPurchaseHelper>(_dispatcher, _sessionModel, StarterPackPurchaseHelper::CONTEXT_LANDING))
            ->sequence();
        MessageBoxManager::instance().sequencer()->setLocked(false);
    }
    const Ref<PeriodicOfferHelper> onceChance = _specialOffers->periodicOfferHelper();
    if (onceChance->isDisplayable(BaseSpecialOfferHelper::EVALUATE_FROM_LANDING)) {
        onceChance->createMB(StarterPackPurchaseHelper::CONTEXT_LANDING)->sequence();
    }
}

// Called first by the timer and then, while popups remain, by the manager's event. Each call looks
// at the real count again, and the listener is removed as soon as it reaches zero, so later popups
// do not restart the animations.
void MapScreenMediator::onNoMbTest() {
    // The event also comes while popups remain.
    MessageBoxManager& popups = MessageBoxManager::instance();
    if (hasPopups()) {
        popups.on(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this, &MapScreenMediator::onNoMbTest);
    } else {
        popups.off(MessageBoxManagerEvent::EVENT_MSGBOX_NO_MORE, this);
        onNoMoreMapMb();
    }
}

void MapScreenMediator::onNoMoreMapMb() {
    // The timer or the event can fire after the map has been removed or while it is in its end
    // transition.
    if (!isMapShowing()) {
        return;
    }
    // Drops a start timer left from an earlier call, so the animations are not launched twice.
    leavingScreen();
    _mapDisplayInitTimer = OneShotTimer::after(ANIMATION_START_MS, {this, &MapScreenMediator::launchAnims});
    // Without focus the new timer is stopped at once and the start is marked as pending;
    // onGameShow starts it again.
    if (!settingsContext().CLASSIC_HAS_FOCUS) {
        _mapDisplayInitTimer->stop();
        _pendingMapAnims = true;
    }
}

void MapScreenMediator::onGameShow() {
    // The flag is cleared even if the timer has been disposed in the meantime, so an old request
    // cannot start a later map.
    if (std::exchange(_pendingMapAnims, false) && _mapDisplayInitTimer) {
        _mapDisplayInitTimer->start();
    }
}

// Cancels animations that have not started yet. Leaving, removal of the view and a new start all
// go through here.
void MapScreenMediator::leavingScreen() {
    disposeAndReset(_mapDisplayInitTimer);
}

bool MapScreenMediator::isMapShowing() const {
    return _mScreen && !_mScreen->isEndTransition();
}

void MapScreenMediator::launchAnims() {
    // Checked again, since a timer held back for focus can fire long after the map was tested.
    if (!isMapShowing() || !_scope->isMapContext()) {
        return;
    }
    // Places the marker before the counters appear. It needs the pins made by initModel.
    _mScreen->initCursor();
    if (settingsContext().F_FLAT_EPISODE) {
        _mScreen->updateGlobalStars(seasonStars());
    }
    _mScreen->updateStars(_scope->globalStarCount(), _scope->totalStarCount());
    _mScreen->updateTreasuresCounter(_scope->globalTreasureCount());
    _mScreen->playIntroAnims();
    // Opening the landing step comes last, once the map behind it is fully set up.
    if (_mScreen->landingStep() != MapScreenParams::NO_STEP) {
        _gameController->goToStep(_mScreen->landingStep());
    }
}

Ref<BoSeason> MapScreenMediator::currentSeason() const {
    return SeasonState::seasonIdToSeason(_sessionModel->currentMap()->seasonId());
}

// Adds the stars of the season's maps to those of its bonus box: 80 and 10 give 90. The saga is
// the legendary or the main one, depending on the current game.
int MapScreenMediator::seasonStars() const {
    const Ref<BoSaga> saga = _gameModel->isCurrentSagaHardcore() ? SeasonState::legSaga() : SeasonState::mainSaga();
    const Ref<BoSeason> season = currentSeason();
    return _progressController->season().starsCount(saga, season) +
           _progressController->bonusbox().starsCount(_bonusContentFactory->getBonusBoxBySagaAndSeason(saga, season));
}

void MapScreenMediator::pinSelectStep(int stepIndex) {
    // Set once a step is opening, so a second click does nothing until a map is added or removed.
    if (_inProgress) {
        return;
    }
    HpModel& lives = *_gameModel->hpCache();
    // Tries to reserve a life for the game. If that fails outside the guided start, a credit still
    // held from before is cancelled; with none held, the refill popup shows the current and
    // maximum lives.
    if (!lives.creditGame() && !TutorialState::fueControlHeavy()) {
        if (lives.hasCreditedGame()) {
            lives.cancelGame();
        } else {
            MenuHpCounter::Refill::instance().show(lives.hp(), lives.hpMaxGD());
        }
    } else if (stepIndex > _scope->level()) {
        lives.cancelGame();
    } else {
        _inProgress = true;
        _eventMap.clear();
        _gameController->goToStep(stepIndex);
    }
}

}
