#pragma once

#include "ui/screens/Screen.h"

namespace quarrow::inline ui {

class PlanetLoadingScreen;

/// The base of the screens that fill the stage, as opposed to those that are layered over another.
class ScreenCommon : public Screen {
public:
    /// The web edition's loading overlays.
    enum TransitionMode { ANIMATED_LOADING, PLAIN_LOADING };

    using Screen::Screen;

    TransitionMode transitionMode = ANIMATED_LOADING;

    void transitionLoading(const Callback<>& done) override;
    void transitionEnd(const Callback<>& done) override;
    void dispose() override;

protected:
    /// Shows the popup that was called for before the first screen, if there was one.
    void construct() override;

private:
    void showAnimatedLoading(const Callback<>& done);
    void showPlainLoading();

    Ref<PlanetLoadingScreen> _loadingScreen;
};

}
