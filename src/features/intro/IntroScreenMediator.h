#pragma once

#include "features/intro/IntroController.h"
#include "features/settings/MenuSettingsMediatorHelper.h"
#include "platform/inject/Injected.h"

namespace quarrow::inline features {

class GameController;

/// Leads from the welcome to the tutorial's grid, and from the cutscene to the start screen.
class IntroScreenMediator final : public Object {
public:
    void wire(Wiring& wiring) override;

private:
    void viewIntroAdded(const Ref<IntroScreen>& screen);
    void viewIntroRemoved(const Ref<IntroScreen>& screen);
    void onPacksLoaded();
    void onComplete();

    Injected<EventDispatcher> _dispatcher;
    Injected<GameController> _gameController;
    Ref<IntroScreen> _view;
    Ref<IntroController> _introController;
    /// Making it applies the stored sound and music settings at start-up.
    Ref<MenuSettingsMediatorHelper> _settings = make<MenuSettingsMediatorHelper>();
};

}
