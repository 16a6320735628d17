#pragma once

#include "lumo/display/ClipController.h"
#include "platform/library/Clip.h"

namespace quarrow::inline ui {

/// The web edition's loading overlay: a clip that comes in, loops and goes out again over a dimming layer.
class PlanetLoadingScreen final : public Object {
public:
    /// In slow mode nothing is played, and both callbacks come at once.
    explicit PlanetLoadingScreen(const Ref<Sprite>& container, bool slowMode = false)
        : _container(container), _slowMode(slowMode) {}

    Callback<> onStartCompleteCallback;
    Callback<> onEndCompleteCallback;

    void playStart();
    void playEnd();

    const Ref<Sprite>& opaqueBg() const { return _opaqueBg; }
    Ref<Clip> loadingMc() const { return _controller->mc(); }

    void dispose() override;

private:
    using Step = void (PlanetLoadingScreen::*)();

    void construct() override;
    void play(const ClipControllerParams& section, Step next);
    void onStartPlayed();
    void onEndPlayed();

    Weak<Sprite> _container;
    bool _slowMode;
    Ref<Sprite> _opaqueBg;
    Ref<ClipController> _controller;
};

/// A black rectangle over the reference frame.
Ref<Sprite> createLoadingCover();
/// The symbol, centred on the reference frame and labelled "loading...".
Ref<Clip> createLoadingClip(std::string_view symbolName);

}
