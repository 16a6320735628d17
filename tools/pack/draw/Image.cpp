/*
 * Finds, copies, blends and pads rectangles of pixels, a row at a time. Nothing is clipped except
 * the margin in inkBounds, so callers must keep every rectangle inside both images.
 */
#include "pack/draw/Image.h"

#include <algorithm>

namespace quarrow::pack {

Box Image::inkBounds(int margin) const {
    // Inverted limits, so that the first inked pixel sets them all; a right edge still at -1 means
    // there was none.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y)[3] == 0) {
                continue;
            }
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) {
        return {};
    }
    left = std::max(0, left - margin);
    top = std::max(0, top - margin);
    // Right and bottom are inclusive, hence the 1: ink in columns 3 to 5 with margin 1 gives left
    // 2 and width 7 - 2 = 5.
    return {left, top, std::min(width, right + 1 + margin) - left, std::min(height, bottom + 1 + margin) - top};
}

Image Image::cropped(const Box& box) const {
    Image part(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        std::copy_n(at(box.x, box.y + y), 4 * box.width, part.at(0, y));
    }
    return part;
}

void Image::paste(const Image& other, int x, int y) {
    for (int row = 0; row < other.height; ++row) {
        std::copy_n(other.at(0, row), 4 * other.width, at(x, y + row));
    }
}

void Image::blend(const Image& other, int x, int y) {
    for (int row = 0; row < other.height; ++row) {
        const std::uint8_t* from = other.at(0, row);
        std::uint8_t* to = at(x, y + row);
        for (int i = 0; i < 4 * other.width; ++i) {
            // Setting the low two bits of the index finds the pixel's alpha, as 5 | 3 is 7.
            // Premultiplied colour is added unscaled: 100 at alpha 128 over 200 gives 100 + 99.
            to[i] = static_cast<std::uint8_t>(from[i] + to[i] * (255 - from[i | 3]) / 255);
        }
    }
}

// Needs a free pixel on every side of the box.
void Image::extrude(const Box& box) {
    const int right = box.x + box.width, bottom = box.y + box.height;
    for (int y = box.y; y < bottom; ++y) {
        std::copy_n(at(box.x, y), 4, at(box.x - 1, y));
        std::copy_n(at(right - 1, y), 4, at(right, y));
    }
    // The sides are already filled, so copying rows two pixels wider fills the corners too.
    std::copy_n(at(box.x - 1, box.y), 4 * (box.width + 2), at(box.x - 1, box.y - 1));
    std::copy_n(at(box.x - 1, bottom - 1), 4 * (box.width + 2), at(box.x - 1, bottom));
}

}
