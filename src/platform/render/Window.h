#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/PixelRect.h"

#include <memory>
#include <span>
#include <string>

struct SDL_Window;

namespace quarrow::inline platform {

class Presentation;

struct WindowOptions {
    std::string title;
    int width = 1024;
    int height = 768;
    bool fullScreen = false;
    /// Needs no display and shows nothing.
    bool offscreen = false;
};

/// The application's window and its OpenGL ES 3 context. If pixels are needed and nobody has opened it, it opens off
/// screen by itself.
class Window {
public:
    static Window& instance();

    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Throws GraphicsError when there is no display or no suitable context.
    void open(const WindowOptions& options);
    bool isOnScreen() const { return _window && !_offscreen; }
    /// Null until the window is open.
    SDL_Window* native() const { return _window; }

    /// On a dense display this is more than the size that the window was asked to have.
    Size sizeInPixels() const;
    /// Converts a position that the window system reports.
    Point toPixels(Point position) const;

    bool isFullScreen() const;
    void setFullScreen(bool fullScreen);

    /// Makes sure that there is a current context.
    void requireContext();
    /// Ends the context and all that lives in it.
    void dropContext();
    /// Swaps, telling the window system what changed since the frame before where it takes that, in a buffer `height`
    /// rows high.
    void swapBuffers(std::span<const PixelRect> changed, int height);
    /// How many swaps ago the back buffer was drawn, where the driver tells: 1 for the frame that it shows now. 0 when
    /// it is not known, as after a swap on most software renderers.
    int backBufferAge() const;
    /// Whether showParts works, which leaves the back buffer as it is, so that only what changes in it need be drawn.
    bool canShowParts() const;
    /// Shows these parts of the back buffer in the place of a swap, from a frame that fills it. False, with nothing
    /// shown, when the window is no longer of the frame's size.
    bool showParts(std::span<const PixelRect> parts, int width, int height);

private:
    void close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::unique_ptr<Presentation> _presentation;
    bool _videoStarted = false;
    bool _offscreen = false;
};

}
