#pragma once

#include "platform/events/EventMap.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline domain {
class BoSaga;
class GameModel;
class IRProgressController;
}

namespace quarrow::inline ui {
class SagaButton;
}

namespace quarrow::inline features {

class GameController;
class MenuSettingsMediatorHelper;
class StartScreen;

/// Gives the start screen a button for each quest, and leads into the quest chosen. By itself it is the web edition's.
class StartScreenMediator : public Object {
public:
    void wire(Wiring& wiring) override;

protected:
    void viewAdded(const Ref<StartScreen>& screen);
    void viewRemoved(const Ref<StartScreen>& screen);

    virtual void organizeScreenAssets();
    virtual void introButton(const Ref<SagaButton>& button);
    virtual void handleSagaButtonTrigger(const Ref<SagaButton>& button);
    virtual void loadAndGotoSaga(const Ref<BoSaga>& saga);

    Injected<EventDispatcher> _dispatcher;
    Injected<GameController> _gameController;
    Injected<IRProgressController> _progressController;
    Ref<StartScreen> _view;
    /// Emptied when the screen goes.
    EventMap _eventMap;

private:
    void setupTenvikLogo();
    bool isSagaUnlocked(const BoSaga& saga) const;

    Ref<MenuSettingsMediatorHelper> _settings;
    double _btnTweenDelay = 0;
};

/// Offers a new player a single button to the tutorial, plays the intro, and rebuilds the screen after a reset.
class MobileStartScreenMediator final : public StartScreenMediator {
public:
    MobileStartScreenMediator();

    void wire(Wiring& wiring) override;

private:
    void organizeScreenAssets() override;
    void introButton(const Ref<SagaButton>& /*button*/) override {}
    void handleSagaButtonTrigger(const Ref<SagaButton>& button) override;
    void loadAndGotoSaga(const Ref<BoSaga>& saga) override;

    void adjust();
    void onScreenClear();
    void onScreenIdle();
    void doTriggerSagaButton(const Ref<SagaButton>& button);

    Injected<GameModel> _gameModel;
    bool _isReturningUser;
};

}
