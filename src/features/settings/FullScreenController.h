#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/inject/Injected.h"
#include "platform/input/MouseEvents.h"

namespace quarrow::inline domain {
class GameplaySessionController;
class IRProgressController;
class SessionModel;
}

namespace quarrow::inline features {

/// Switches to full screen when a registered button is tapped, and recommends that in a narrow window.
class FullScreenController : public Object {
public:
    /// Only when enabled does it follow the display state, and so also switch back.
    explicit FullScreenController(bool enabled);

    void wire(Wiring& wiring) override;
    void dispose() override;

    bool enabled() const { return _enabled; }
    static bool isFullScreen();

    /// For buttons of the GPU scene, whose areas are tested against every click.
    void registerFullscreenButton(const Ref<DisplayObject>& area);
    void unregisterFullscreenButton(const Ref<DisplayObject>& area);
    void unregisterAllFullScreenButtons();

    void registerClassicFullScreenButton(const Ref<DisplayObject>& button);
    void unregisterClassicFullScreenButton(const Ref<DisplayObject>& button);

    /// Shows a beginner the recommendation, if the window is narrow.
    void checkLowResolution();

private:
    void onStageClick(const MouseData& click);

    Injected<SessionModel> _sessionModel;
    Injected<GameplaySessionController> _gameplaySessionController;
    Injected<IRProgressController> _progressController;
    bool _enabled;
    bool _fullScreenMode = false;
    std::vector<Weak<DisplayObject>> _allRects;
};

}
