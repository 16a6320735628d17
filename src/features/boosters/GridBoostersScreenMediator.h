#pragma once

#include "features/boosters/GridBoostersScreen.h"
#include "features/boosters/PromptRules.h"

namespace quarrow::inline domain {
class GameModel;
}

namespace quarrow::inline features {

class GameController;

/// Fills the booster panel from the inventory, launches the boosters, and keeps the panel in step with the grid.
class GridBoostersScreenMediator final : public Object {
public:
    void wire(Wiring& wiring) override;

private:
    void wirePrompter(Wiring& wiring);
    void viewAdded(const Ref<GridBoostersScreen>& panel);
    void viewRemoved(const Ref<GridBoostersScreen>& panel);
    bool isUsable(const BoBooster& booster) const;
    void onInventoryChanged(int boosterId);

    void launch(const Ref<BoosterView>& button);
    /// Whether that uses one up.
    bool apply(const Ref<BoosterView>& button);
    bool refillHealth(const Ref<BoosterView>& button);
    void consume(const BoosterView& button);
    void offerPurchase(const Ref<BoBooster>& booster);

    void onPause();
    void resume(bool withFades);
    void onGameEnded();

    Injected<EventDispatcher> _dispatcher;
    Injected<GameController> _gameController;
    Injected<SessionModel> _sessionModel;
    Injected<GameModel> _gameModel;

    /// All of these are empty while no panel is displayed.
    Ref<GridBoostersScreen> _view;
    std::vector<Ref<BoosterView>> _buttons;
    /// The buttons and the pictures of the empty slots.
    std::vector<Ref<DisplayObject>> _slots;
    std::optional<PromptRules> _rules;
};

}
