#pragma once

#include "lumo/context/events/ScreenEvents.h"
#include "platform/events/EventMap.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline domain {
class BoMap;
class BonusContentFactory;
class GameModel;
class GameplaySessionController;
class ProgressController;
class SessionModel;
}

namespace quarrow::inline features {

class GameController;
class MapSelectorScreen;
class MenuSettingsMediatorHelper;

/// Fills the episode selector's deck, plays the unlock of a card that has just been reached, and routes its choices.
class MapSelectorScreenMediator final : public Object {
public:
    void wire(Wiring& wiring) override;

private:
    /// What filling the deck has found out.
    struct Deck {
        /// The first map that is not complete, else the last; empty when none is shown.
        Ref<BoMap> frontier;
        bool allComplete = true;
        std::string closingWording;
    };

    void viewAdded(const Ref<MapSelectorScreen>& screen);
    void viewRemoved(const Ref<MapSelectorScreen>& screen);
    Deck fillDeck();
    void placeDeck(const Deck& deck);
    void presentUnlock(const Deck& deck);
    void unlockSoon(int mapId, const Callback<>& done);

    void switchQuest();
    void chooseSeason();
    void changeMap(const Ref<BoMap>& map);
    void changeBonus();
    void changeSeason(const SeasonChange& change);
    void onCardBought(const Ref<BoMap>& map);
    void onGateUnlocked(const Ref<BoMap>& map);
    void openPadlockOf(const BoMap& map);

    Injected<EventDispatcher> _dispatcher;
    Injected<GameController> _gameController;
    Injected<GameModel> _gameModel;
    Injected<SessionModel> _sessionModel;
    Injected<ProgressController> _progressController;
    Injected<GameplaySessionController> _scope;
    Injected<BonusContentFactory> _bonusContentFactory;
    /// Empty between showings.
    Ref<MapSelectorScreen> _view;
    Ref<MenuSettingsMediatorHelper> _settings;
    Ref<BoMap> _pendingUnlockedMap;
    EventMap _eventMap;
};

}
