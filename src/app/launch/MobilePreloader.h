#pragma once

#include "app/launch/StartupGuard.h"
#include "platform/display/Image.h"

namespace quarrow::inline lumo {
struct MessageBoxManagerEvent;
}

namespace quarrow::inline app {

/// The program's first object: shows the splash, makes the main object on the first frame, and leaves the display when
/// the first screen has entered. A flat panel that shows before then, as the error popup of a launch that cannot go
/// on, stands on a frosted splash, as later ones stand on a frosted screen.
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
    void frostUnderFlatPanel(const MessageBoxManagerEvent& event);
    void unfrost();

    Ref<StartupGuard> _guard;
    Ref<DisplayObject> _splash;
    /// A blurred copy of the splash, in its place while a flat panel shows over it.
    Ref<Image> _frostedSplash;
    bool _supportsFullscreen = false;
};

}
