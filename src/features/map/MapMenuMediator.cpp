/*
 * Connects the menu bar to the player's state while a menu is on screen. Arrival lays the bar out,
 * starts a timer for the lives, attaches the button listeners and shows the current values;
 * removal undoes the timer and the listeners. Updates may also come from events and from the gem
 * binding when no menu is there, so those handlers check _menu first. The lock on the bar depends
 * on the map screen as well, which the two may reach in either order.
 */
#include "features/map/MapMenuMediator.h"

#include "domain/gamedata/StaticData.h"
#include "domain/player/GameModel.h"
#include "domain/player/HpModel.h"
#include "domain/player/PpModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusBoxModel.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "features/map/MapMenuScreen.h"
#include "features/map/MapScreen.h"
#include "features/play/GameController.h"
#include "features/rating/ClassicCommunityMessageBox.h"
#include "features/settings/MenuSettingsMediatorHelper.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/context/events/ScreenEvents.h"
#include "lumo/context/events/SocialEvents.h"
#include "lumo/i18n/DateHelpers.h"
#include "lumo/i18n/Translate.h"
#include "lumo/messagebox/MessageBoxManager.h"
#include "platform/core/MainLoop.h"
#include "platform/inject/Wiring.h"
#include "ui/screens/ScreenLock.h"
#include "ui/widgets/counters/MenuPpCounter.h"

namespace quarrow::inline features {
namespace {

constexpr int FIRST_MAP_ID = 30;
// The text beside the lives counts down in seconds, so one refresh a second keeps it current.
constexpr double LIVES_REFRESH_MS = 1000;

}

MapMenuMediator::MapMenuMediator() = default;
MapMenuMediator::~MapMenuMediator() = default;

void MapMenuMediator::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_gameController, "gameController");
    wiring.inject(_progressController, "progressController");
    wiring.inject(_scope, "gameplaySessionController");
    wiring.inject(_sessionModel, "sessionModel");
    wiring.inject(_gameModel, "gameModel");
    wiring.onViewAdded(&MapMenuMediator::viewMenuAdded);
    wiring.onViewRemoved(&MapMenuMediator::viewMenuRemoved);
    wiring.handle(GameEvent::HP_FORCE_DISPLAY_UPDATE, &MapMenuMediator::updateHpTs);
    wiring.handle(GameEvent::LIKE_STATUS_CHANGED, &MapMenuMediator::likeStatusChanged);
    wiring.bind(_gameModel->ppCache()->ppBinding(), &MapMenuMediator::viewPp);
}

void MapMenuMediator::viewMenuAdded(const Ref<MapMenuScreen>& menu) {
    _menu = menu;
    // Does nothing if the map screen isn't there yet; the check has to be made again when it
    // comes.
    checkLockMenu();
    menu->setLayout(settingsContext().isMobileLayout() ? MapMenuScreen::MOBILE_LAYOUT : MapMenuScreen::CANVAS_LAYOUT);
    // Starts with no message and no stuck friends, which shows the empty message button and hides
    // the gift.
    menu->applyLayout(false, _sessionModel->hasLiked(), false);
    _livesTimer = MainLoop::instance().every(LIVES_REFRESH_MS, {this, &MapMenuMediator::updateHpTs});
    mapButtons();
    // Made for the first menu and kept for later ones; removal only clears it.
    if (!_menuSettingsMediatorHelper) {
        _menuSettingsMediatorHelper = make<MenuSettingsMediatorHelper>();
    }
    _menuSettingsMediatorHelper->registerMenuSettings(menu->menuSettingsGroup(), _dispatcher);
    // The map selector stays hidden until the map with this id is complete, unless a setting
    // overrides that. refreshLayout() leaves this button's visibility alone, so a later layout
    // doesn't bring it back.
    if (!_progressController->map().isComplete(MapState::mapIdToMap(FIRST_MAP_ID)) &&
        !settingsContext().MAP_BUTTON_ALWAYS_VISIBLE) {
        menu->mapButton()->setVisible(false);
    }
    // The timer first fires after a full interval, and the gem binding only reports changes to a
    // menu that is present, so both values are filled in now.
    updateHpTs();
    viewPp(_gameModel->ppCache()->pp());
}

void MapMenuMediator::viewMenuRemoved(const Ref<MapMenuScreen>& /*menu*/) {
    _eventMap.clear();
    _menuSettingsMediatorHelper->clear();
    // Stops the refresh before the menu is let go.
    disposeAndReset(_livesTimer);
    _menu.reset();
}

void MapMenuMediator::mapButtons() {
    _eventMap.on(_menu->mapButton(), ButtonEvent::TRIGGERED, this, &MapMenuMediator::onGotoMapSelector);
    _eventMap.on(_menu->communityButton(), ButtonEvent::TRIGGERED, this, &MapMenuMediator::onCommunity);
    _eventMap.on(_menu->treasureButton(), ButtonEvent::TRIGGERED, this, [this] { _gameController->goToGallery(); });
    // The menu creates a back button only off mobile.
    if (_menu->backButton()) {
        _eventMap.on(_menu->backButton(), ButtonEvent::TRIGGERED, this, [this] { _gameController->goToStartScreen(); });
    }
}

void MapMenuMediator::checkLockMenu() {
    // Needs both screens and a running unlock animation. The listener fires once, so each lock
    // taken here is matched by one release.
    if (_menu && _mScreen && _mScreen->hasAnimLock()) {
        _menuLock = _menu->getLock();
        _mScreen->once(MapScreen::ANIM_UNLOCKED, this, &MapMenuMediator::unlockMenu);
    }
}

void MapMenuMediator::unlockMenu() {
    if (_menuLock) {
        // The field is emptied before the release, so a repeated call finds no lock to give back.
        std::exchange(_menuLock, nullptr)->release();
    }
}

void MapMenuMediator::updateHpTs() {
    // During the end transition the bar keeps the values it last showed.
    if (!_menu || _menu->isEndTransition()) {
        return;
    }
    HpModel& lives = *_gameModel->hpCache();
    // Brings the model up to date first, since the count and the time of the next life are both
    // read from it below.
    lives.update();
    // At or above the maximum counts as full: with a maximum of 5, both 5 and 6 lives show "Full"
    // and hide the refill button.
    const bool isFull = lives.hp() >= StaticData::instance().global().hpMax();
    _menu->setNextHpText(isFull
                             ? _("Full")
                             : DateHelpers::timestampToString(
                                   lives.nextHpIncr(), {.divideBy = 1, .noWhiteSpace = true, .noLeftPadding = true}));
    _menu->setAddHpButtonVisibility(!isFull);
    _menu->setHpMax(lives.hpMaxGD());
    _menu->setHp(lives.hp());
}

void MapMenuMediator::viewPp(int gems) {
    if (_menu) {
        // The maximum goes in before the value, so the counter has its current limit when the new
        // amount arrives.
        _menu->menuPpCounter()->setValueMax(_gameModel->ppCache()->ppMaxGD());
        _menu->setPp(gems);
    }
    // Only the popups that show the balance take it, and of each class only the first.
    std::set<std::string> served;
    for (const Ref<IMessageBox>& popup : MessageBoxManager::instance().messageBoxes()) {
        // emplace() reports true only for a name not yet in the set: of popups with classes A, B
        // and A, the third is passed over.
        if (served.emplace(popup->className()).second) {
            popup->setViewPP(gems);
        }
    }
}

void MapMenuMediator::likeStatusChanged() {
    if (_menu) {
        _menu->likeButton()->setVisible(!_sessionModel->hasLiked());
        _menu->communityButton()->setVisible(_sessionModel->hasLiked());
    }
}

void MapMenuMediator::onGotoMapSelector() {
    const bool isLegendary = _gameModel->isCurrentSagaHardcore();
    // A bonus page belongs to no current map, so the season comes from its box. Outside a bonus,
    // nothing happens while there is no map screen.
    if (_scope->isBonusContext()) {
        _gameController->goToMapSelector(isLegendary, _scope->currentBonusBox()->season()->id());
    } else if (_mScreen) {
        // Set before the change of screen, so that the map leaves with the loading transition.
        _mScreen->transitionMode = ScreenCommon::PLAIN_LOADING;
        _gameController->goToMapSelector(isLegendary, _sessionModel->currentMap()->seasonId());
    }
}

void MapMenuMediator::onCommunity() {
    // Repeated presses don't stack a second popup of this class.
    if (!MessageBoxManager::instance().hasMessageBoxOfType<ClassicCommunityMessageBox>()) {
        make<ClassicCommunityMessageBox>()->display();
    }
}

}
