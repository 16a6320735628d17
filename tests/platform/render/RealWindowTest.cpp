#include "platform/display/Display.h"
#include "platform/display/Quad.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "support/DisplayTest.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <fmt/format.h>

#include <cstdlib>
#include <optional>

namespace quarrow {
namespace {

/// The few functions of Xlib that read a window back, from the library that the window system's driver has loaded.
struct Xlib {
    decltype(&XGetImage) getImage = nullptr;
    decltype(&XSync) sync = nullptr;
    decltype(&XCreateGC) createGc = nullptr;
    decltype(&XSetForeground) setForeground = nullptr;
    decltype(&XFillRectangle) fillRectangle = nullptr;
    decltype(&XFreeGC) freeGc = nullptr;

    static Xlib load() {
        void* const library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        if (!library) {
            return {};
        }
        const auto find = [library]<class Function>(Function*& function, const char* name) {
            function = reinterpret_cast<Function*>(dlsym(library, name));
        };
        Xlib xlib;
        find(xlib.getImage, "XGetImage");
        find(xlib.sync, "XSync");
        find(xlib.createGc, "XCreateGC");
        find(xlib.setForeground, "XSetForeground");
        find(xlib.fillRectangle, "XFillRectangle");
        find(xlib.freeGc, "XFreeGC");
        return xlib;
    }

    bool isComplete() const { return getImage && sync && createGc && setForeground && fillRectangle && freeGc; }
};

/// The window's display and its own window there.
struct XWindow {
    ::Display* display = nullptr;
    ::Window window = 0;

    static std::optional<XWindow> of(SDL_Window* window) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
            return std::nullopt;
        }
        return XWindow{info.info.x11.display, info.info.x11.window};
    }
};

/// The game's window on a display of the X window system, as the player sees it. The tests draw off screen; these
/// run only where a display is at hand, as under the virtual one that the continuous integration gives.
class RealWindowTest : public DisplayTest {
protected:
    static constexpr int WIDTH = 160;
    static constexpr int HEIGHT = 120;

    void SetUp() override {
        const char* const display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') {
            GTEST_SKIP() << "No display";
        }
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
        Window::instance().open({.title = "Quarrow", .width = WIDTH, .height = HEIGHT});
        resizeWindow(WIDTH, HEIGHT);
        _xlib = Xlib::load();
        ASSERT_TRUE(_xlib.isComplete());
        const std::optional<XWindow> window = XWindow::of(Window::instance().native());
        ASSERT_TRUE(window) << "not a window of the X window system";
        _window = *window;
        place<Quad>(scene(), {0, 0}, 1000, 1000, 0x204060);
        place<Quad>(scene(), {0, HEIGHT - 4}, 1000, 4, 0x80FF80);
        _mover = place<Quad>(scene(), {5, 3}, 17, 9, 0xFF2010);
    }

    void TearDown() override { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE); }

    /// Where what the window shows differs from the frame that the renderer holds, or nothing.
    std::string differenceFromFrame() {
        XImage* const image = shown();
        return differenceOf(image, Renderer::instance().readFrame());
    }

    /// Where what the window shows differs from its frame drawn again whole, which is drawn apart from the window
    /// first, or nothing.
    std::string differenceFromWholeFrame() {
        XImage* const image = shown();
        Display::instance().invalidate();
        Display::instance().drawFrame();
        return differenceOf(image, Renderer::instance().readFrame());
    }

    XImage* shown() {
        _xlib.sync(_window.display, False);
        const Size size = Window::instance().sizeInPixels();
        return _xlib.getImage(_window.display, _window.window, 0, 0, unsigned(size.width), unsigned(size.height),
                              AllPlanes, ZPixmap);
    }

    static std::string differenceOf(XImage* image, const Pixels& frame) {
        if (!image) {
            return "the window cannot be read";
        }
        int differing = 0;
        PixelRect box;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const std::size_t at = Pixels::BYTES_PER_PIXEL * (std::size_t(y) * std::size_t(frame.width) + x);
                const auto shown = std::uint32_t(XGetPixel(image, x, y)) & 0xFFFFFF;
                const std::uint32_t drawn =
                    std::uint32_t{frame.rgba[at]} << 16 | frame.rgba[at + 1] << 8 | frame.rgba[at + 2];
                if (shown != drawn) {
                    ++differing;
                    box = box.united({x, y, x + 1, y + 1});
                }
            }
        }
        XDestroyImage(image);
        return differing == 0
                   ? ""
                   : fmt::format("{} pixels in ({}, {})-({}, {})", differing, box.left, box.top, box.right, box.bottom);
    }

    static bool canShowParts() { return Window::instance().canShowParts(); }

    /// Lets the window system carry out what was asked of the window.
    static void pumpEvents() {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        }
    }

    /// Paints a part of the window behind the game's back.
    void paintOver(int x, int y, int width, int height) {
        GC const context = _xlib.createGc(_window.display, _window.window, 0, nullptr);
        _xlib.setForeground(_window.display, context, 0xFFFF00);
        _xlib.fillRectangle(_window.display, _window.window, context, x, y, unsigned(width), unsigned(height));
        _xlib.freeGc(_window.display, context);
    }

    Xlib _xlib;
    XWindow _window;
    Ref<Quad> _mover;
};

TEST_F(RealWindowTest, TheWindowShowsEachFrameDrawnInPartsAsTheFrameIs) {
    pumpEvents();
    for (int frame = 0; frame < 12; ++frame) {
        // Edges on the middles of pixels, where which row a triangle takes depends on which way the rows run.
        _mover->setPosition(5.5 + 11 * frame, 3.5 + 7 * frame);
        Display::instance().drawFrame();
        EXPECT_EQ(differenceFromFrame(), "") << "at frame " << frame;
    }
    EXPECT_LT(Display::instance().statistics().pixelsRedrawn, WIDTH * HEIGHT / 4);
    // Where the frames were drawn in the window's own buffer, what it holds is what a frame drawn whole would be.
    EXPECT_EQ(differenceFromWholeFrame(), "");
}

TEST_F(RealWindowTest, PartsApartReachTheWindowInOneDrawing) {
    const auto other = place<Quad>(scene(), {130, 90}, 9, 9, 0x10FF20);
    std::vector<int> passes;
    for (int frame = 1; frame <= 5; ++frame) {
        _mover->setAlpha(1 - frame / 10.0);
        other->setAlpha(frame / 10.0);
        Display::instance().drawFrame();
        passes.push_back(Display::instance().statistics().passes);
        EXPECT_EQ(differenceFromFrame(), "") << "at frame " << frame;
    }
    // The frame, then the window; once, before them, the backdrop that they are drawn on from then on. Once the
    // window has kept its size for two frames, the frame is drawn in the window's own buffer alone.
    EXPECT_THAT(passes, testing::ElementsAre(2, 2, 3, canShowParts() ? 1 : 2, canShowParts() ? 1 : 2));
}

TEST_F(RealWindowTest, AWindowThatTakesAnotherSizeShowsTheFrameOfThatSize) {
    for (const auto& [width, height] : {std::pair{220, 170}, std::pair{120, 90}}) {
        SDL_SetWindowSize(Window::instance().native(), width, height);
        pumpEvents();
        resizeWindow(width, height);
        // A software renderer may show the first frame at a new size from a buffer of the old size, which the next
        // swap gives the new one; from then on every frame is whole in the window.
        for (int frame = 0; frame < 5; ++frame) {
            _mover->setPosition(5 + 13 * frame, 3 + 9 * frame);
            Display::instance().drawFrame();
            if (frame > 0) {
                EXPECT_EQ(differenceFromFrame(), "") << width << "x" << height << " at frame " << frame;
            }
        }
    }
}

TEST_F(RealWindowTest, AFrameDrawnWholeAgainReachesTheWindowWhole) {
    Display::instance().drawFrame();
    // Something else draws over the window, as a window laid over it would leave it once gone.
    paintOver(40, 30, 60, 50);
    EXPECT_EQ(differenceFromFrame(), "3000 pixels in (40, 30)-(100, 80)");
    Display::instance().drawFrame();
    EXPECT_NE(differenceFromFrame(), "");
    Display::instance().invalidate();
    Display::instance().drawFrame();
    EXPECT_EQ(differenceFromFrame(), "");
}

}
}
