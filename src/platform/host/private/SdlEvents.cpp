/*
 * Sorts SDL events by kind: quitting goes to Lifecycle, window events to the second handler, and
 * the rest to the SdlInput member. That member remembers which fingers are down, so one SdlEvents
 * has to see the whole stream of events.
 */
#include "platform/host/private/SdlEvents.h"

#include "platform/core/Numbers.h"
#include "platform/device/Lifecycle.h"
#include "platform/display/Display.h"
#include "platform/input/InputRouter.h"
#include "platform/render/Window.h"

namespace quarrow::inline platform {

void followWindowSize() {
    // Asked of the window, not taken from an event, whose size is in window units and can differ
    // from pixels on a dense display.
    const Size size = Window::instance().sizeInPixels();
    Display::instance().resize(toInt32(size.width), toInt32(size.height));
}

void SdlEvents::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Lifecycle::instance().close();
    } else if (event.type == SDL_WINDOWEVENT) {
        handle(event.window);
    } else {
        _input.handle(event);
    }
}

void SdlEvents::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The window's buffer has been made anew, whatever size the frame keeps.
        Display::instance().invalidate();
        followWindowSize();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        Display::instance().invalidate();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Lifecycle::instance().setActive(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_WINDOWEVENT_LEAVE:
        InputRouter::instance().leave();
        break;
    default:
        break;
    }
}

}
