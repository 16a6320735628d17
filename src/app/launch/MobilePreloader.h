#pragma once

#include "app/launch/StartupGuard.h"

namespace quarrow::inline app {

/// The program's first object: shows the splash, makes the main object on the first frame, and leaves the display when
/// the first screen has entered.
class MobilePreloader : public Sprite {
public:
    const std::string& status() const { return _guard->status; }
    /// Whether Android has agreed to hide its system bars.
    bool supportsFullscreen() const { return _supportsFullscreen; }

    /// Android can hide its bars from version 4.4 on.
    static bool isImmersiveCapable(std::string_view osVersion);

private:
    void construct() override;
    void requestFullScreen();
    void onAddedToStage();
    void layOutSplash();
    void launch();
    void land();

    Ref<StartupGuard> _guard;
    Ref<DisplayObject> _splash;
    bool _supportsFullscreen = false;
};

}
