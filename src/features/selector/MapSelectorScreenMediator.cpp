/*
 * Connects the selector screen to the game state: it fills the deck from static data and progress,
 * picks the card to open on, and turns buttons and events into routes on _gameController.
 * viewAdded runs this in a fixed order, fillDeck first and then presentUnlock or placeDeck, which
 * both work from the Deck it returns. _view is set from viewAdded until viewRemoved, so handlers
 * that may fire at other times test it first. _pendingUnlockedMap outlasts a view and carries a
 * gate unlock over to the next screen.
 */
#include "features/selector/MapSelectorScreenMediator.h"

#include "domain/gamedata/BoMap.h"
#include "domain/gamedata/StaticData.h"
#include "domain/player/GameModel.h"
#include "domain/progress/ProgressController.h"
#include "domain/progress/bonus/BonusContentFactory.h"
#include "domain/session/GameplaySessionController.h"
#include "domain/session/SessionModel.h"
#include "features/map/counters/StarCounter.h"
#include "features/map/counters/TreasureCounter.h"
#include "features/play/GameController.h"
#include "features/progression/ClassicMapEarlyUnlockMessageBox.h"
#include "features/progression/ClassicSeasonSelector.h"
#include "features/selector/MapSelectorScreen.h"
#include "features/selector/cards/Card.h"
#include "features/selector/cards/SeasonCards.h"
#include "features/settings/MenuSettingsMediatorHelper.h"
#include "lumo/context/SettingsContext.h"
#include "lumo/errors/Warning.h"
#include "lumo/time/Time.h"
#include "platform/core/Log.h"
#include "platform/inject/Wiring.h"
#include "ui/popups/system/ClassicInfoNotification.h"
#include "ui/widgets/ButtonEvent.h"

#include <fmt/format.h>

namespace quarrow::inline features {
namespace {

constexpr double UNLOCK_WAIT_SECONDS = 0.5;
constexpr double CLOSING_NOTICE_MS = 5000;

}

void MapSelectorScreenMediator::wire(Wiring& wiring) {
    wiring.injectDispatcher(_dispatcher);
    wiring.inject(_gameController, "gameController");
    wiring.inject(_gameModel, "gameModel");
    wiring.inject(_sessionModel, "sessionModel");
    wiring.inject(_progressController, "progressController");
    wiring.inject(_scope, "gameplaySessionController");
    wiring.inject(_bonusContentFactory, "bonusContentFactory");
    wiring.onViewAdded(&MapSelectorScreenMediator::viewAdded);
    wiring.onViewRemoved(&MapSelectorScreenMediator::viewRemoved);
    wiring.handle(GameEvent::CHANGE_MAP, &MapSelectorScreenMediator::changeMap);
    wiring.handle(GameEvent::CHANGE_BONUS, &MapSelectorScreenMediator::changeBonus);
    wiring.handle(GameEvent::CHANGE_SEASON, &MapSelectorScreenMediator::changeSeason);
    wiring.handle(GameEvent::MAP_CARD_UNLOCK_BOUGHT_EVENT, &MapSelectorScreenMediator::onCardBought);
    wiring.handle(GameEvent::MAP_CARD_UNLOCK_KEY_EVENT, &MapSelectorScreenMediator::onGateUnlocked);
}

void MapSelectorScreenMediator::viewAdded(const Ref<MapSelectorScreen>& screen) {
    if (_sessionModel->currentMapId() > 0) {
        _scope->resetNewProgressFlag();
        _scope->resetNewHighScoreFlag();
    }
    _view = screen;
    AnimationClock::main().add(screen);
    // These old values belong to the counter classes and not to a screen, so they would otherwise
    // carry over from the screen before.
    TreasureCounter::TREASURE_COUNTER_OLD_VALUE() = BaseBarCounter::NOT_SHOWN_YET;
    StarCounter::STAR_COUNTER_OLD_VALUE() = BaseBarCounter::NOT_SHOWN_YET;
    _eventMap.on(screen->backButton(), ButtonEvent::TRIGGERED, _gameController, &GameController::goToStartScreen);
    _eventMap.on(screen->sagaButton(), ButtonEvent::TRIGGERED, this, &MapSelectorScreenMediator::switchQuest);
    _eventMap.on(screen->seasonButton(), ButtonEvent::TRIGGERED, this, &MapSelectorScreenMediator::chooseSeason);

    // Has to come before any placement: goToMap and getCard look up cards that fillDeck adds.
    const Deck deck = fillDeck();
    // Made once and kept for later screens; viewRemoved clears it without dropping it.
    if (!_settings) {
        _settings = make<MenuSettingsMediatorHelper>();
    }
    _settings->registerMenuSettings(screen->menuSettingsGroup(), _dispatcher);
    if (screen->params()->unlockedMap) {
        presentUnlock(deck);
    } else {
        placeDeck(deck);
    }
    // Emptied before onGateUnlocked runs, because that method may store a map in the same field
    // again. The saga now matches if the route led to the right quest, and the padlock opens on
    // this screen.
    if (const Ref<BoMap> pending = std::exchange(_pendingUnlockedMap, nullptr)) {
        screen->goToMap(pending->id());
        onGateUnlocked(pending);
    }
    screen->updateSagaTitle(_sessionModel->getSagaSeasonLabel());
}

void MapSelectorScreenMediator::viewRemoved(const Ref<MapSelectorScreen>& screen) {
    AnimationClock::main().remove(screen);
    // A new screen may be added before the old one is removed. The bindings and settings then
    // belong to the new one and must survive.
    if (screen == _view) {
        _settings->clear();
        _eventMap.clear();
        _view.reset();
    }
}

// Adds the cards in deck order and finds the frontier, the first available map that is not
// complete. With A complete, B incomplete and C after it, A and B go in unlocked, C goes in
// locked, and B is the frontier. If all are complete, the frontier is the last available map; it
// is null only when no map is available.
MapSelectorScreenMediator::Deck MapSelectorScreenMediator::fillDeck() {
    const Ref<BoSaga> saga = _gameModel->currentSaga();
    const Ref<BoSeason> season = SeasonState::seasonIdToSeason(_view->params()->seasonId);
    const Ref<BonusBoxModel> box = _bonusContentFactory->getBonusBoxBySagaAndSeason(saga, season);
    if (settingsContext().F_FLAT_EPISODE && !_progressController->bonusbox().isBonusBoxLocked(box)) {
        _view->addBonusCard(_view->sagaId(), season->order());
    }

    const MapState& state = _progressController->map();
    const BoMaps::MapList& maps = StaticData::instance().maps().getMapsBy(_view->sagaId(), season->id());
    Deck deck;
    Ref<BoMap> previous;
    for (const Ref<BoMap>& map : maps) {
        // Skipped before previous is updated, so the next card's predecessor is always an
        // available map.
        if (!MapState::isAvailable(map)) {
            continue;
        }
        // allComplete still describes the maps before this one, which is exactly the condition for
        // unlocking it. The loop relies on its starting out true, or no map would be unlocked and
        // no frontier found.
        _view->addMap(map, std::exchange(previous, map), saga->id(), deck.allComplete, state.isUnlocked(map));
        if (deck.allComplete) {
            deck.frontier = map;
            deck.allComplete = state.isComplete(map);
        }
    }
    // maps.back() is the last map of the list even if the loop skipped it as unavailable.
    const Ref<BaseCard> closing =
        _view->addExtraEndCard(saga->id(), maps.empty() ? nullptr : maps.back(), deck.allComplete);
    if (closing && deck.allComplete) {
        deck.closingWording = closing->lockedNotifWording();
    }
    _view->initSelector();
    return deck;
}

// The session's current map wins if it lies in the saga and season on show and no map was asked
// for. Otherwise the order is preferred map, frontier, last card.
void MapSelectorScreenMediator::placeDeck(const Deck& deck) {
    const MapSelectorScreenParams& params = *_view->params();
    const Ref<BoMap> current = _sessionModel->currentMap();
    const bool hasPreference = params.preferredMapId != MapSelectorScreenParams::NO_PREFERENCE;
    if (current && current->sagaId() == _gameModel->currentSaga()->id() && current->seasonId() == params.seasonId &&
        !hasPreference) {
        _view->goToMap(current->id(), 0);
    } else {
        const int frontierId = deck.frontier ? deck.frontier->id() : CardContainer::LAST_CARD;
        _view->goToMap(hasPreference ? params.preferredMapId : frontierId, 0, true);
        if (deck.frontier) {
            // The session moves to the frontier even when the deck opens on a preferred map: with
            // 12 preferred and 14 as frontier, card 12 is in front and 14 becomes current.
            _sessionModel->setCurrentMap(deck.frontier);
        }
    }
    _dispatcher->bubble(GameEvent::MOBILE_CHECK_GATE_AUTO_UNLOCK);
}

// Replays an unlock that progress already contains. If map 11 is current and 12 the frontier, the
// deck opens on 11, card 12 is put back to locked, and after half a second the screen slides to it
// and unlocks it.
void MapSelectorScreenMediator::presentUnlock(const Deck& deck) {
    const int currentId = _sessionModel->currentMapId();
    if (deck.frontier && deck.frontier->id() != currentId) {
        _view->goToMap(currentId, 0);
        _view->getCard(deck.frontier->id())->setState(BaseCard::LOCKED);
        unlockSoon(deck.frontier->id(), {this, [this, map = deck.frontier] {
                                             if (_progressController->map().isEarlyUnlockable(map)) {
                                                 make<ClassicMapEarlyUnlockMessageBox>(map)->display();
                                             } else {
                                                 Card::showInsertNotice();
                                             }
                                         }});
    } else if (deck.allComplete) {
        // Only a season deck is locked again here; the coming soon cards keep their state.
        if (const auto seasonDeck = _view->getCard(CardContainer::LAST_CARD).as<SeasonDeck>()) {
            seasonDeck->setState(BaseCard::LOCKED);
        }
        _view->goToMap(currentId, 0);
        unlockSoon(CardContainer::LAST_CARD, {this, [wording = deck.closingWording] {
                                                  make<ClassicInfoNotification>(wording, CLOSING_NOTICE_MS)->display();
                                              }});
    }
}

// The screen is captured now, not read from _view later, so the delayed call cannot reach a screen
// that has since replaced it. If this one was disposed meanwhile, goToUnlockMap returns at once.
void MapSelectorScreenMediator::unlockSoon(int mapId, const Callback<>& done) {
    AnimationClock::main().delayedCall(UNLOCK_WAIT_SECONDS,
                                       {this, [screen = _view, mapId, done] { screen->goToUnlockMap(mapId, done); }});
}

void MapSelectorScreenMediator::switchQuest() {
    const Ref<BoMap> current = _sessionModel->currentMap();
    _view->setTouchable(false);
    _view->transitionMode = ScreenCommon::PLAIN_LOADING;
    // The argument asks for the hard quest. It is true when the current map belongs to another
    // saga, and false when that map is in the hard saga or there is none.
    _gameController->goToMapSelector(current && current->sagaId() != BoSaga::HARD_SAGA_ID);
}

void MapSelectorScreenMediator::chooseSeason() {
    const auto chooser = make<ClassicSeasonSelector>(
        make<SeasonSelectorFormater>(SeasonState::sagaIdToSaga(_view->sagaId()), _sessionModel));
    chooser->once(ClassicSeasonSelector::SEASON_SELECT, this,
                  [this, hard = _view->params()->isHardSaga](const Ref<BoSeason>& season) {
                      _gameController->goToMapSelector(hard, season->id());
                  });
    chooser->display();
}

void MapSelectorScreenMediator::changeMap(const Ref<BoMap>& map) {
    if (_view) {
        _view->transitionMode = ScreenCommon::PLAIN_LOADING;
    }
    _gameController->goToMap(map);
}

void MapSelectorScreenMediator::changeBonus() {
    if (_view) {
        _view->transitionMode = ScreenCommon::PLAIN_LOADING;
    }
    _gameController->goToPage({}, {}, GameController::CURRENT);
}

void MapSelectorScreenMediator::changeSeason(const SeasonChange& change) {
    // Any saga id other than HARD_SAGA_ID leads to the main quest.
    _gameController->goToMapSelector(change.sagaId == BoSaga::HARD_SAGA_ID, change.seasonId);
}

void MapSelectorScreenMediator::onCardBought(const Ref<BoMap>& map) {
    // Missing progress is only reported; the padlock opens either way.
    if (!_progressController->map().hasProgress(map)) {
        warning(fmt::format("No server data received / no map progress created for map {} on a locked map purchase!",
                            map->id()));
    }
    openPadlockOf(*map);
}

void MapSelectorScreenMediator::onGateUnlocked(const Ref<BoMap>& map) {
    if (!MapState::isGateEnabled(map)) {
        warning(fmt::format("Received a gate unlocked status on a map without a gate! [ {} ]", map->id()));
    }
    // Only the saga is compared. For a map of another season getCard decides, and openPadlockOf
    // does nothing if it returns null.
    if (_view && _gameModel->currentSaga()->id() == map->sagaId()) {
        openPadlockOf(*map);
        return;
    }
    // There is room for one waiting map. A second unlock before the next screen replaces the
    // first, which is logged.
    if (std::exchange(_pendingUnlockedMap, map)) {
        Log::debug("MapSelectorScreenMediator::onGateUnlocked(): WARNING: pending key data overwritten!");
    }
    // Follows the store above, so the next viewAdded finds the waiting map.
    _gameController->goToSaga(map->sagaId(), map->seasonId());
}

void MapSelectorScreenMediator::openPadlockOf(const BoMap& map) {
    if (const Ref<BaseCard> card = _view ? _view->getCard(map.id()) : nullptr) {
        // Touches are ignored until the padlock animation reports its end. The lambda holds the
        // screen weakly, so it does not itself keep it alive.
        _view->setFreeze(true);
        card->decoratorUnlock({_view, [screen = Weak<MapSelectorScreen>(_view)] { screen->setFreeze(false); }});
    }
}

}
