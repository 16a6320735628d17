#pragma once

#include "platform/inject/Injected.h"

namespace quarrow::inline domain {
class BonusBoxModel;
class BonusContentFactory;
class GameModel;
class GameplaySessionController;
class ProgressController;
}

namespace quarrow::inline features {

class GameController;
class PageScreen;

/// Greets each arrival on a bonus page with the popups that its last grid earned, and starts the grid of the spot
/// that is tapped.
class PageMediator : public Object {
public:
    void wire(Wiring& wiring) override;

protected:
    PageMediator() = default;

    /// Runs first at each arrival.
    virtual void checkBonusContentUptodate() {}

    Ref<PageScreen> _screen;

private:
    void viewAdded(const Ref<PageScreen>& screen);
    void viewRemoved(const Ref<PageScreen>& screen);
    void checkAllStars();
    void checkPageUnlocked();
    void checkPageCompleted();
    void checkRestore();
    void onSpotSelected();

    Injected<GameController> _gameController;
    Injected<BonusContentFactory> _bonusContentFactory;
    Injected<ProgressController> _progressController;
    Injected<GameplaySessionController> _scope;
    Injected<GameModel> _gameModel;
    Ref<BonusBoxModel> _bonusBox;
    bool _justCompletedAllStars = false;
};

}
