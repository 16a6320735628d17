#include "support/Scenario.h"
#include "support/Screenshot.h"

#include <algorithm>
#include <array>
#include <vector>

namespace quarrow {
namespace {

/// The band between the logo and the first button, in a window of the reference size.
constexpr int BAND_TOP = 260;
constexpr int BUTTON_TOP = 364;
constexpr int BAND_LEFT = 100;
constexpr int BAND_RIGHT = 924;
/// The tagline's fill is white; the ring, a pale wash, lifts the brightness of what lies under it.
constexpr int WHITE = 3 * 240;
constexpr int LIFT = 20;
constexpr int LEAST_PIXELS = 3;

using Band = std::vector<std::array<int, BAND_RIGHT - BAND_LEFT>>;

Band brightnessOfBand() {
    const Screenshot shot;
    Band band(BUTTON_TOP - BAND_TOP);
    for (int y = BAND_TOP; y < BUTTON_TOP; ++y) {
        for (int x = BAND_LEFT; x < BAND_RIGHT; ++x) {
            const Rgb pixel = shot.at(x, y);
            band[std::size_t(y - BAND_TOP)][std::size_t(x - BAND_LEFT)] =
                int(pixel >> 16 & 0xFF) + int(pixel >> 8 & 0xFF) + int(pixel & 0xFF);
        }
    }
    return band;
}

class StartScreenPulseTest : public Scenario {};

}

// The ring that pulses round TAP TO PLAY reached, as it swelled, into the tagline above the button.
TEST_F(StartScreenPulseTest, TheRingKeepsBelowTheTaglineThroughTheWholePulse) {
    game().launch();
    game().advance(3300);
    std::vector<Band> frames;
    for (int frame = 0; frame < 40; ++frame) {
        frames.push_back(brightnessOfBand());
        game().advance(50);
    }

    // What lies under the ring is each pixel at its darkest through the pulse.
    Band still = frames.front();
    for (const Band& band : frames) {
        for (std::size_t row = 0; row < still.size(); ++row) {
            std::ranges::transform(still[row], band[row], still[row].begin(),
                                   [](int a, int b) { return std::min(a, b); });
        }
    }
    const auto count = [](const auto& row, auto test) { return int(std::ranges::count_if(row, test)); };
    int taglineBottom = -1;
    for (std::size_t row = 0; row < still.size(); ++row) {
        if (count(still[row], [](int value) { return value > WHITE; }) >= LEAST_PIXELS) {
            taglineBottom = BAND_TOP + int(row);
        }
    }
    ASSERT_GT(taglineBottom, BAND_TOP);

    int ringTop = BUTTON_TOP;
    for (const Band& band : frames) {
        for (std::size_t row = 0; row < band.size(); ++row) {
            int lifted = 0;
            for (std::size_t x = 0; x < band[row].size(); ++x) {
                lifted += band[row][x] - still[row][x] > LIFT ? 1 : 0;
            }
            if (lifted >= LEAST_PIXELS) {
                ringTop = std::min(ringTop, BAND_TOP + int(row));
                break;
            }
        }
    }
    EXPECT_LT(ringTop, BUTTON_TOP) << "the ring never showed above the button";
    EXPECT_GT(ringTop, taglineBottom + 2);
}

}
