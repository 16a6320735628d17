#include "platform/render/Window.h"

#include "platform/core/Runtime.h"
#include "platform/render/GraphicsError.h"
#include "platform/render/private/Presentation.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace quarrow::inline platform {
namespace {

/// Frames are put together in a texture, so an offscreen window needs no room of its own.
constexpr int OFFSCREEN_SIDE = 16;

[[noreturn]] void fail(const std::string& what) {
    throw GraphicsError(what + ": " + SDL_GetError());
}

void askForOpenGlEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
}

/// SDL unloads the graphics driver with the last window. Drivers do not clean up after themselves then, and loading
/// one again for the next launch in this process is slow, so every library now loaded is made to stay.
void keepDriverLoaded() {
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    for (const std::string& library : libraries) {
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

/// SDL falls back on a video driver that shows nothing when no display can be reached (none named, one that is not
/// there, or no descriptor left for the connection): a game in such a window would run where nobody sees it. Only
/// whoever names that driver themselves asks for it.
bool showsNothing(const char* driver) {
    const std::string_view name = driver ? driver : "";
    const char* const asked = std::getenv("SDL_VIDEODRIVER");
    return (name == "offscreen" || name == "dummy") && (asked == nullptr || name != asked);
}

Uint32 flagsFor(const WindowOptions& options) {
    if (options.offscreen) {
        return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    }
    return SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
           (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}

Window& Window::instance() {
    return Runtime::get<Window>();
}

Window::Window() = default;

Window::~Window() {
    close();
}

void Window::open(const WindowOptions& options) {
    if (_window) {
        throw std::logic_error("The window is already open");
    }
    _offscreen = options.offscreen;
    if (_offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    _videoStarted = _videoStarted || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!_videoStarted) {
        throw NoDisplay(std::string("No display is available: ") + SDL_GetError());
    }
    if (!_offscreen && showsNothing(SDL_GetCurrentVideoDriver())) {
        throw NoDisplay("No display is available: no window can show without one");
    }

    askForOpenGlEs3();
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flagsFor(options));
    if (!_window) {
        fail("Cannot open an OpenGL ES 3 window");
    }
    // A window without its context would stay on screen, black, behind the notice that tells why.
    try {
        requireContext();
    } catch (const GraphicsError&) {
        close();
        throw;
    }
    keepDriverLoaded();
}

Size Window::sizeInPixels() const {
    int width = 0;
    int height = 0;
    if (_window) {
        SDL_GL_GetDrawableSize(_window, &width, &height);
    }
    return {double(width), double(height)};
}

Point Window::toPixels(Point position) const {
    int width = 0;
    int height = 0;
    if (_window) {
        SDL_GetWindowSize(_window, &width, &height);
    }
    const Size pixels = sizeInPixels();
    return width > 0 && height > 0 ? Point{position.x * pixels.width / width, position.y * pixels.height / height}
                                   : position;
}

bool Window::isFullScreen() const {
    return _window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::setFullScreen(bool fullScreen) {
    if (isOnScreen()) {
        SDL_SetWindowFullscreen(_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

void Window::requireContext() {
    if (!_window) {
        open({.title = {}, .width = OFFSCREEN_SIDE, .height = OFFSCREEN_SIDE, .offscreen = true});
    } else if (!_context) {
        _context = SDL_GL_CreateContext(_window);
        if (!_context) {
            fail("Cannot create an OpenGL ES 3 context");
        }
        // Wait for the monitor only when the frame is on time; the main loop keeps the pace.
        if (SDL_GL_SetSwapInterval(-1) != 0) {
            SDL_GL_SetSwapInterval(0);
        }
        _presentation = std::make_unique<Presentation>(Presentation::ofCurrentContext());
    }
}

void Window::dropContext() {
    if (_context) {
        SDL_GL_DeleteContext(std::exchange(_context, nullptr));
    }
    _presentation.reset();
}

void Window::swapBuffers(std::span<const PixelRect> changed, int height) {
    if (_presentation && _presentation->swapsWithDamage()) {
        _presentation->swapWithDamage(changed, height);
    } else {
        SDL_GL_SwapWindow(_window);
    }
}

int Window::backBufferAge() const {
    return _presentation ? _presentation->backBufferAge() : 0;
}

bool Window::canShowParts() const {
    return _presentation && _presentation->canShowParts();
}

bool Window::showParts(std::span<const PixelRect> parts, int width, int height) {
    return _presentation->showParts(parts, width, height);
}

void Window::close() {
    dropContext();
    if (_window) {
        SDL_DestroyWindow(std::exchange(_window, nullptr));
    }
    if (std::exchange(_videoStarted, false)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

}
