#pragma once

#include "platform/display/Bitmap.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

namespace quarrow::inline tests {

/// The window as it looks now, both layers. Taking the first one of a test starts a software graphics context.
class Screenshot {
public:
    Screenshot();

    /// The colour of a window pixel.
    Rgb at(int x, int y) const { return _bitmap->pixel(x, y) & 0xFFFFFF; }
    const Pixels& pixels() const { return _bitmap->pixels(); }
    /// The smallest rectangle around the pixels that are not of the background's colour.
    Rect drawnArea(Rgb background = 0) const;
    /// How many pixels in the box pass the test.
    int count(Rect box, const std::function<bool(Rgb)>& test) const;
    /// Those dark in every channel, as an outline is.
    int darkPixels(Rect box) const;

    void savePng(const std::filesystem::path& file) const;

private:
    Ref<Bitmap> _bitmap;
};

/// Matches a colour, with or without alpha, of which no channel is off by more than the tolerance.
testing::Matcher<Argb> IsColor(Argb expected, int tolerance = 2);

}
