#pragma once

#include "platform/core/Pixels.h"
#include "platform/render/PixelRect.h"

#include <memory>
#include <vector>

namespace quarrow::inline platform {

class Damage;

/// Where a quad lies in the frame, upright, and the part of its picture that it shows, in texture coordinates.
struct UprightPlacement {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    float fromU = 0;
    float fromV = 0;
    float toU = 0;
    float toV = 0;
};

/// Where a picture shows anything: a coarse map of square cells of its pixels, each marked when a pixel in it is not
/// all zeros. A quad that draws the picture changes nothing where all that it samples is zeros, whatever its colour:
/// no blending adds anything of such a pixel to what lies beneath it. So a picture that blinks over a large box is
/// drawn again only where its lines and fills are.
class InkMap {
public:
    static constexpr int CELL = 8;

    /// None when every cell holds something, as then the map tells no more than the picture's box.
    static std::shared_ptr<const InkMap> of(const Pixels& pixels);

    /// Adds to the damage every part of `area` in which a quad so placed can show anything of the picture.
    void addInked(const UprightPlacement& placement, const PixelRect& area, Damage& damage) const;

private:
    InkMap(int width, int height);

    bool inked(int column, int row) const { return _cells[std::size_t(row) * std::size_t(_columns) + column] != 0; }

    int _width;
    int _height;
    int _columns;
    int _rows;
    std::vector<std::uint8_t> _cells;
};

}
