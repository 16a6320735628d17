#include "platform/host/private/SdlEvents.h"
#include "platform/display/Quad.h"
#include "support/DisplayTest.h"

#include <utility>

namespace quarrow {
namespace {

class SdlEventsTest : public DisplayTest {
protected:
    static constexpr int WIDTH = 40;
    static constexpr int HEIGHT = 30;

    SdlEventsTest() {
        resizeWindow(WIDTH, HEIGHT);
        place<Quad>(scene(), {10, 10}, 8, 8, 0xFF0000);
    }
};

// What a window showed is gone once something covered it or it was hidden: the window system tells of the exposure,
// and the next frame is drawn whole though nothing in it changed. What else it tells of the window draws nothing anew.
TEST_F(SdlEventsTest, AnExposedWindowIsDrawnWholeAgain) {
    SdlEvents events;
    for (const auto& [told, redrawn] : {std::pair{SDL_WINDOWEVENT_EXPOSED, WIDTH * HEIGHT},
                                        std::pair{SDL_WINDOWEVENT_MOVED, 0}, std::pair{SDL_WINDOWEVENT_ENTER, 0}}) {
        Display::instance().drawFrame();
        events.handle({.window = {.type = SDL_WINDOWEVENT, .event = Uint8(told)}});
        Display::instance().drawFrame();
        EXPECT_EQ(Display::instance().statistics().pixelsRedrawn, redrawn) << int(told);
    }
}

}
}
