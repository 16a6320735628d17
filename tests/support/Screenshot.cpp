/*
 * Copies the window into a bitmap once, at construction, and answers questions about its colours
 * from that copy, so later drawing does not change the results. The pixel queries look at red,
 * green and blue alone, while the matcher that IsColor builds compares alpha too.
 */
#include "support/Screenshot.h"

#include "platform/display/Display.h"
#include "platform/files/FileIo.h"
#include "platform/files/ImageCodec.h"

#include <fmt/format.h>

namespace quarrow::inline tests {
namespace {

// GoogleMock accepts a type with this alias and these three methods as a matcher, so no base class
// is needed.
struct ColorMatcher {
    using is_gtest_matcher = void;

    bool MatchAndExplain(Argb actual, std::ostream* explanation) const {
        if (explanation) {
            *explanation << fmt::format("which is {:#08x}", actual);
        }
        // The bound is inclusive: with a tolerance of 2, an expected channel of 0x80 accepts 0x82
        // but not 0x83.
        return std::ranges::all_of(std::array{alphaOf, redOf, greenOf, blueOf}, [&](auto channel) {
            return std::abs(channel(actual) - channel(expected)) <= tolerance;
        });
    }

    void DescribeTo(std::ostream* out) const { *out << fmt::format("is close to {:#08x}", expected); }
    void DescribeNegationTo(std::ostream* out) const { *out << fmt::format("is far from {:#08x}", expected); }

    Argb expected;
    int tolerance;
};

}

Screenshot::Screenshot() : _bitmap(make<Bitmap>(Display::instance().capture())) {}

Rect Screenshot::drawnArea(Rgb background) const {
    const Pixels& all = pixels();
    // Walks the bytes in step with x and y, which relies on rows without padding between them. If
    // no pixel differs, the default Rect is returned.
    const std::uint8_t* pixel = all.rgba.data();
    Rect area;
    for (int y = 0; y < all.height; ++y) {
        for (int x = 0; x < all.width; ++x, pixel += Pixels::BYTES_PER_PIXEL) {
            if (Rgb(pixel[0] << 16 | pixel[1] << 8 | pixel[2]) != background) {
                area = area.united({double(x), double(y), 1, 1});
            }
        }
    }
    return area;
}

int Screenshot::count(Rect box, const std::function<bool(Rgb)>& test) const {
    int found = 0;
    // The far edges are left out: x 10 with width 3 covers columns 10, 11 and 12.
    for (int y = int(box.y); y < int(box.bottom()); ++y) {
        for (int x = int(box.x); x < int(box.right()); ++x) {
            found += test(at(x, y)) ? 1 : 0;
        }
    }
    return found;
}

int Screenshot::darkPixels(Rect box) const {
    return count(
        box, [](Rgb pixel) { return (pixel >> 16) < 0x60 && ((pixel >> 8) & 0xFF) < 0x60 && (pixel & 0xFF) < 0x60; });
}

void Screenshot::savePng(const std::filesystem::path& file) const {
    writeFile(file, encodePng(pixels()));
}

testing::Matcher<Argb> IsColor(Argb expected, int tolerance) {
    return ColorMatcher{expected, tolerance};
}

}
