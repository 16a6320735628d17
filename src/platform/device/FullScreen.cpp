/*
 * Keeps the display state and, when the window has to change, tells first the host by signal and
 * then the game by event.
 */
#include "platform/device/FullScreen.h"

#include "platform/core/LaunchOptions.h"
#include "platform/core/Runtime.h"

namespace quarrow::inline platform {

FullScreen& FullScreen::instance() {
    return Runtime::get<FullScreen>();
}

FullScreen::FullScreen()
    : _state(LaunchOptions::current().fullScreen ? DisplayState::FullScreenInteractive : DisplayState::Normal) {}

void FullScreen::setDisplayState(DisplayState state) {
    const bool wasActive = active();
    _state = state;
    // Compares filling with not filling, so a move from FullScreen to FullScreenInteractive is
    // stored but announces nothing.
    if (active() != wasActive) {
        windowShouldFill.emit(active());
        dispatch(CHANGED, active());
    }
}

bool FullScreen::requestAtLaunch(DisplayState state) {
    const bool honoured = LaunchOptions::current().fullScreen;
    if (honoured) {
        setDisplayState(state);
    }
    return honoured;
}

bool FullScreen::canHideSystemBars() const {
    return LaunchOptions::current().device == DeviceKind::Android;
}

// A desktop has no system bars that come back at a touch, so both modes are plain full screen.
bool FullScreen::hideSystemBars(SystemBars /*mode*/) {
    // On a device other than Android this returns false before the display state is touched.
    return canHideSystemBars() && requestAtLaunch(DisplayState::FullScreenInteractive);
}

}
