#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/inject/Command.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline domain {
class BoMap;
class GameModel;
class GameplaySessionController;
class ProgressController;
class SessionModel;
}

namespace quarrow::inline ui {
class ScreenController;
}

namespace quarrow::inline features {
class GameController;
}

namespace quarrow::inline app {

/// The base of the commands that decide where the player lands.
class FlowCommand : public Command {
public:
    void wire(Wiring& wiring) override;

protected:
    /// Follows the deep link, if it names a step that the player has reached.
    bool goToStepLanding();
    /// Goes to the current map or, when that is locked or gone, to the last that is open in its quest.
    void goToOpenMap();
    /// False when the start screen is not showing.
    bool resetStartScreen();

    Injected<EventDispatcher> _dispatcher;
    Injected<GameController> _gameController;
    Injected<ScreenController> _screenController;
    Injected<ProgressController> _progressController;
    Injected<GameModel> _gameModel;
    Injected<SessionModel> _sessionModel;
    Injected<GameplaySessionController> _gameplaySessionController;
};

}
