#pragma once

#include "features/phone/SmartBoosterUse.h"
#include "features/play/GridDigging.h"
#include "features/settings/MenuSettingsMediatorHelper.h"
#include "platform/events/EventMap.h"

namespace quarrow::inline platform {
class BeanList;
}

namespace quarrow::inline features {

class SmartGameController;
class SmartGameModel;
class SmartGridScreen;
class SmartProgressController;

/// Plays the phone's grid screen: routes its touches to the tablet's rules of a dig, counts the mistakes that take the
/// stars, and carries a level from grid to grid, to its result and back to the episode selector. The phone shows no
/// clock, so no grid of it ends on its time limit, which the tablet's rules still read for the player's speed.
class SmartGridScreenMediator final : public Object {
public:
    SmartGridScreenMediator();

    /// Adds the mediator with the rules it shares with the tablet.
    void addTo(BeanList& beans);
    void wire(Wiring& wiring) override;

private:
    void viewAdded(const Ref<SmartGridScreen>& screen);
    void viewRemoved(const Ref<SmartGridScreen>& screen);
    void onTouch(Event& event);
    void onDps(int dps);
    void onGameEnded(const GameEnded& end);
    void onGridTransition();
    void onEndStep();
    /// The settings panel covers the grid: its clocks stop until the panel goes.
    void onGameHide();
    void onGameShow();
    /// The application goes to the background: the grid pauses behind the open panel.
    void onBackground();
    /// A booster bought over the grid can be used on it at once.
    void onBoosterBought();
    void unlockBoosters();
    void backToSelector();
    SmartGridScreen& screen() const;

    Ref<GridPlay> _play;
    Ref<GridDigging> _digging;
    Ref<SmartBoosterUse> _boosters;
    Ref<SmartGridScreen> _screen;
    Injected<SmartGameController> _flow;
    Injected<SmartGameModel> _gameModel;
    Injected<SmartProgressController> _progress;
    EventMap _eventMap;
    Ref<MenuSettingsMediatorHelper> _settings;
    bool _paused = false;
    int _lastDps = -1;
    /// The page of the level in play, to return to.
    int _page = 0;
};

}
