#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/events/EventDispatcher.h"
#include "platform/inject/Command.h"
#include "platform/inject/Injected.h"
#include "platform/input/KeyEvents.h"

namespace quarrow::inline domain {
class GameModel;
class MapListSession;
class ProgressController;
}

namespace quarrow::inline features {

class CheatMediator;

/// Builds the admin console, once: its toggle, its tabs and the global button that finishes what is in play.
class MobileAdminConsoleCommand final : public Command {
public:
    void wire(Wiring& wiring) override;
    void execute(Event& event) override;

    /// On a desktop, Backspace stands for the back key and "=" for the menu key, but not while a field is edited.
    static void onDesktopKey(const EventDispatcher& dispatcher, const KeyData& key);

private:
    Ref<DisplayObject> buildCheatTab() const;
    Ref<DisplayObject> buildLangTab() const;
    Ref<DisplayObject> buildAbTab() const;
    Ref<DisplayObject> buildPopupTab() const;
    Ref<DisplayObject> buildErrorTab() const;
    Ref<DisplayObject> buildAdsTab() const;

    Injected<EventDispatcher> _dispatcher;
    Injected<GameModel> _gameModel;
    Injected<ProgressController> _progressController;
    Injected<MapListSession> _progressModel;
    Injected<CheatMediator> _cheats;
};

}
