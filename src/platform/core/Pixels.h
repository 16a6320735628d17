#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarrow::inline platform {

/// A picture in memory: premultiplied RGBA, four bytes a pixel, the top row first.
struct Pixels {
    static constexpr std::size_t BYTES_PER_PIXEL = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// Fully transparent.
    static Pixels blank(int width, int height) {
        return {width, height, std::vector<std::uint8_t>(BYTES_PER_PIXEL * width * height)};
    }

    bool empty() const { return rgba.empty(); }
    std::size_t offsetOf(int x, int y) const { return BYTES_PER_PIXEL * (static_cast<std::size_t>(y) * width + x); }

    bool operator==(const Pixels&) const = default;
};

}
