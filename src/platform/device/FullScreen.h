#pragma once

#include "platform/core/Signal.h"
#include "platform/events/EventDispatcher.h"

namespace quarrow::inline platform {

enum class DisplayState { Normal, FullScreen, FullScreenInteractive };

/// The ways in which an Android device hides its system bars.
enum class SystemBars { StickyImmersive, Lean };

/// Whether the game fills the screen.
class FullScreen final : public EventDispatcher {
public:
    /// Carries whether it now does.
    static constexpr EventType<bool> CHANGED{"fullScreen"};

    static FullScreen& instance();

    DisplayState displayState() const { return _state; }
    bool active() const { return _state != DisplayState::Normal; }
    /// For what the player asks for.
    void setDisplayState(DisplayState state);

    /// For what the game asks for by itself at launch, which is honoured only with --fullscreen. Says whether it was.
    bool requestAtLaunch(DisplayState state);
    bool canHideSystemBars() const;
    bool hideSystemBars(SystemBars mode);

    /// For the host, which makes the window follow.
    Signal<bool> windowShouldFill;

private:
    friend Maker;

    FullScreen();

    DisplayState _state;
};

}
