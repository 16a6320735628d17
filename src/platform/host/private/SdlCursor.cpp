/*
 * Turns the state of Cursors into an SDL cursor each time its signal fires: a picture, if there is
 * one, becomes a colour cursor, and otherwise the system's hand or arrow shows.
 */
#include "platform/host/private/SdlCursor.h"

#include "platform/core/Numbers.h"
#include "platform/input/Cursors.h"

namespace quarrow::inline platform {
namespace {

/// The window system wants straight alpha.
std::vector<std::uint8_t> unpremultiplied(std::vector<std::uint8_t> rgba) {
    for (std::size_t pixel = 0; pixel < rgba.size(); pixel += Pixels::BYTES_PER_PIXEL) {
        const int alpha = rgba[pixel + 3];
        for (std::size_t channel = pixel; alpha > 0 && channel < pixel + 3; ++channel) {
            // Integer division: a channel of 64 under alpha 128 becomes 127, and one larger than
            // its alpha is held at 255.
            rgba[channel] = static_cast<std::uint8_t>(std::min(255, rgba[channel] * 255 / alpha));
        }
    }
    return rgba;
}

SDL_Cursor* createCursor(const Cursors::Picture& picture) {
    const Pixels& pixels = picture.pixels;
    std::vector<std::uint8_t> rgba = unpremultiplied(pixels.rgba);
    // The surface borrows the pixels of `rgba` without copying them, so `rgba` has to outlive it.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), pixels.width, pixels.height, 32,
                                           static_cast<int>(pixels.offsetOf(0, 1)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return SDL_CreateColorCursor(surface.get(), toInt32(picture.hotSpot.x), toInt32(picture.hotSpot.y));
}

}

void SdlCursor::construct() {
    Cursors::instance().changed.connect({this, &SdlCursor::refresh});
}

void SdlCursor::refresh() {
    const Cursors& cursors = Cursors::instance();
    SDL_Cursor* next = cursors.picture() ? createCursor(*cursors.picture())
                                         : SDL_CreateSystemCursor(cursors.overButton() ? SDL_SYSTEM_CURSOR_HAND
                                                                                       : SDL_SYSTEM_CURSOR_ARROW);
    // When no cursor could be made, the old one stays. The new one is set before the reset frees
    // the old, which is then no longer in use.
    if (next) {
        SDL_SetCursor(next);
        _shown.reset(next);
    }
}

}
