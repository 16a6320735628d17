#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Tests need no display or sound card and give the same results in every time zone.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("TZ", "UTC", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
