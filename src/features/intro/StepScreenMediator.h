#pragma once

#include "features/intro/SpotIntroScreen.h"
#include "features/intro/StepIntroScreen.h"
#include "platform/events/EventMap.h"

namespace quarrow::inline features {

class GameController;

/// Fills the screens that come before a step or a spot, and starts the grid when Play is pressed.
class StepScreenMediator final : public Object {
public:
    void wire(Wiring& wiring) override;

private:
    void viewStepIntroAdded(const Ref<StepIntroScreen>& screen);
    void viewSpotIntroAdded(const Ref<SpotIntroScreen>& screen);
    void viewRemoved();
    void adopt(const Ref<BaseGridIntroScreen>& screen, bool countsAsTry);
    void startClicked(bool countsAsTry);
    void viewPp(int gems);

    Injected<GameModel> _gameModel;
    Injected<GameController> _gameController;
    Injected<SessionModel> _sessionModel;
    Injected<GameplaySessionController> _scope;
    Ref<BaseGridIntroScreen> _view;
    bool _isLaunching = false;
    EventMap _eventMap;
};

}
