/*
 * Declares the listener that owns the SDL cursor it last set, and frees it once another replaces
 * it.
 */
#pragma once

#include "platform/core/Object.h"

#include <SDL.h>

#include <memory>

namespace quarrow::inline platform {

/// Makes the window's pointer follow Cursors.
class SdlCursor final : public Object {
private:
    void construct() override;
    void refresh();

    std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> _shown{nullptr, SDL_FreeCursor};
};

}
