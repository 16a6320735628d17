#pragma once

#include "pack/base/Bytes.h"

namespace quarrow::pack {

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Box&) const = default;
};

/// Rows from top to bottom, four bytes a pixel: red, green, blue and alpha, premultiplied.
struct Image {
    Image() = default;
    Image(int columns, int rows) : width(columns), height(rows), pixels(std::size_t{4} * columns * rows) {}

    std::uint8_t* at(int x, int y) { return &pixels[4 * (static_cast<std::size_t>(y) * width + x)]; }
    const std::uint8_t* at(int x, int y) const { return &pixels[4 * (static_cast<std::size_t>(y) * width + x)]; }

    /// The box around all that is not transparent, plus a margin as far as the image has one. Empty for a blank image.
    Box inkBounds(int margin = 0) const;
    Image cropped(const Box& box) const;
    void paste(const Image& other, int x, int y);
    /// Like `paste`, but what was there shows through.
    void blend(const Image& other, int x, int y);
    /// Repeats the edge pixels of a box once around it, so that smoothing does not pick up its neighbours.
    void extrude(const Box& box);

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}
