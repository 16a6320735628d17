#pragma once

#include "platform/host/private/SdlInput.h"

#include <SDL.h>

namespace quarrow::inline platform {

/// Makes the display follow the window's size in pixels.
void followWindowSize();

/// Hands what the window system tells the game to what it concerns: the window's close button closes the game; a new
/// size, an exposure (the window uncovered, or what it showed lost), the focus and the pointer leaving go to the
/// display, the lifecycle and the input; the mouse, touches and keys to the input.
class SdlEvents {
public:
    void handle(const SDL_Event& event);

private:
    static void handle(const SDL_WindowEvent& event);

    SdlInput _input;
};

}
