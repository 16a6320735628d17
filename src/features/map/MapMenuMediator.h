#pragma once

#include "platform/events/EventMap.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline platform {
class Timer;
}

namespace quarrow::inline domain {
class GameModel;
class GameplaySessionController;
class ProgressController;
class SessionModel;
}

namespace quarrow::inline ui {
class ScreenLock;
}

namespace quarrow::inline features {

class GameController;
class MapMenuScreen;
class MapScreen;
class MenuSettingsMediatorHelper;

/// The half of MapScreenMediator that serves the menu bar, over a map or a bonus page: it keeps the lives and gems
/// current and routes the buttons.
class MapMenuMediator : public Object {
public:
    ~MapMenuMediator() override;

    void wire(Wiring& wiring) override;

protected:
    MapMenuMediator();

    /// Locks the menu bar for as long as the map unlocks a tile.
    void checkLockMenu();

    Injected<EventDispatcher> _dispatcher;
    Injected<GameController> _gameController;
    Injected<ProgressController> _progressController;
    Injected<GameplaySessionController> _scope;
    Injected<SessionModel> _sessionModel;
    Injected<GameModel> _gameModel;
    Ref<MapScreen> _mScreen;
    /// The listeners on the menu bar's buttons.
    EventMap _eventMap;

private:
    void viewMenuAdded(const Ref<MapMenuScreen>& menu);
    void viewMenuRemoved(const Ref<MapMenuScreen>& menu);
    void mapButtons();
    void unlockMenu();
    void updateHpTs();
    void viewPp(int gems);
    void likeStatusChanged();
    void onGotoMapSelector();
    void onCommunity();

    Ref<MapMenuScreen> _menu;
    Ref<ScreenLock> _menuLock;
    Ref<Timer> _livesTimer;
    Ref<MenuSettingsMediatorHelper> _menuSettingsMediatorHelper;
};

}
