#pragma once

#include <SDL.h>

#include <map>

namespace quarrow::inline platform {

/// Hands the window's mouse, touch and key events to the InputRouter.
class SdlInput {
public:
    /// Events of other kinds are ignored.
    void handle(const SDL_Event& event);

private:
    void handleFinger(const SDL_TouchFingerEvent& event);

    /// The system's finger ids as small numbers, 0 for the first finger down.
    std::map<SDL_FingerID, int> _fingers;
};

}
