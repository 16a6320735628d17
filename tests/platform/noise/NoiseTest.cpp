/*
 * Pins the exact output of the two noise generators for given seeds, then checks their general
 * qualities: separate seeds and channels, variety, smoothness and an even spread. The pinned
 * values must not be adjusted to suit a changed generator, since saved progress depends on them.
 */
#include "platform/noise/Noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace quarrow {
namespace {

// Saved bonus progress refers to grids that are generated again from these values.
TEST(NoiseTest, ValuesArePinned) {
    EXPECT_EQ(perlinNoise({4, 3, 2, 1.5, 887655521}),
              (std::vector<std::uint8_t>{177, 140, 89, 159, 162, 116, 44, 130, 78, 94, 105, 180}));
    EXPECT_EQ(bitmapNoise(2, 2, 7), (std::vector<std::uint32_t>{0xA65305FD, 0x8CA3CBB6, 0x9AAF21D8, 0x591A5CA9}));
    // The last of 20480 pixels stands for a whole large grid.
    EXPECT_EQ(bitmapNoise(1024, 20, 1103).back(), 0x73C398FD);
}

TEST(NoiseTest, SeedsAndColoursHaveTheirOwnNoise) {
    const auto red = perlinNoise({10, 10, 3, 3, 1});
    EXPECT_NE(red, perlinNoise({10, 10, 3, 3, 2}));
    EXPECT_NE(red, perlinNoise({10, 10, 3, 3, 1}, NoiseChannel::Green));
    // Alpha is not noise: all 100 values are 255.
    EXPECT_EQ(histogram(perlinNoise({10, 10, 3, 3, 1}, NoiseChannel::Alpha))[255], 100);
}

TEST(NoiseTest, SmallBasesAreNotFlat) {
    // A base of zero is accepted too and still has to give more than 40 different values.
    for (const double base : {1.0, 0.5, 0.0}) {
        const auto values = perlinNoise({10, 10, base, base, 5});
        EXPECT_GT(std::set(values.begin(), values.end()).size(), 40U) << base;
    }
}

TEST(NoiseTest, LargeBasesAreSmooth) {
    const auto row = perlinNoise({200, 1, 40, 40, 9});
    EXPECT_EQ(std::ranges::adjacent_find(row, [](int left, int right) { return std::abs(left - right) > 10; }),
              row.end());
}

TEST(NoiseTest, BitmapNoiseSpreadsEveryChannelEvenly) {
    const auto pixels = bitmapNoise(1024, 100, 3);
    // Each channel has 102400 values over 256 levels, 400 a level on average, so the limits allow
    // 100 either way.
    for (const int shift : {0, 8, 16, 24}) {
        std::vector<std::uint8_t> channel;
        channel.reserve(pixels.size());
        for (const std::uint32_t pixel : pixels) {
            channel.push_back(static_cast<std::uint8_t>(pixel >> shift));
        }
        const auto [rarest, commonest] = std::ranges::minmax(histogram(channel));
        EXPECT_GT(rarest, 300);
        EXPECT_LT(commonest, 500);
    }
}

}
}
