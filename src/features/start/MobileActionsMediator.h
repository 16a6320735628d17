#pragma once

#include "platform/events/Event.h"
#include "platform/inject/Injected.h"
#include "platform/input/KeyEvents.h"

namespace quarrow::inline ui {
class ScreenController;
}

namespace quarrow::inline features {

class GameController;

/// Gives the device's keys their meaning: Menu toggles the settings panel, and Back undoes the innermost thing.
class MobileActionsMediator final : public Object {
public:
    void wire(Wiring& wiring) override;

private:
    void onKeyDown(const KeyData& data, Event& event);
    void onMenu();
    void onBack();
    void leaveScreen();

    Injected<GameController> _gameController;
    Injected<ScreenController> _screenController;
};

}
