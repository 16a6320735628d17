/*
 * Keeps one picture of a drawing and stretches it until its bounds change or its scale no longer
 * suits. paint compares bounds and scale but not the drawing itself, then has rasterise make a new
 * picture with Cairo if needed.
 */
#include "platform/render/RasterCache.h"

#include "platform/render/Painter.h"
#include "platform/render/Surface.h"
#include "platform/render/private/CairoCanvas.h"

namespace quarrow::inline platform {
namespace {

constexpr double LONGEST_SIDE = 4000;
/// A picture made for a growing scale is made this much larger, to last for some frames.
constexpr double HEADROOM = 1.4;
constexpr double MOST_ENLARGED = 1.05;
constexpr double MOST_REDUCED = 0.5;

bool sameScale(Point one, Point other) {
    constexpr double TOLERANCE = 1e-4;
    return std::abs(one.x - other.x) <= TOLERANCE * one.x && std::abs(one.y - other.y) <= TOLERANCE * one.y;
}

bool stretchesWell(Point made, Point wanted) {
    const auto fits = [](double ratio) { return ratio >= MOST_REDUCED && ratio <= MOST_ENLARGED; };
    // A picture made at scale 2 serves wanted scales from 1 to 2.1.
    return fits(wanted.x / made.x) && fits(wanted.y / made.y);
}

// Each axis is limited by itself: bounds 1000 wide at scale 6 get 4.
Point affordable(Point scale, const Rect& bounds) {
    return {std::min(scale.x, LONGEST_SIDE / bounds.width), std::min(scale.y, LONGEST_SIDE / bounds.height)};
}

}

bool RasterCache::paint(const Painter& painter, const Rect& bounds, const Drawing& drawing) {
    const Point onScreen = painter.pixelScale();
    const PixelRect area = PixelRect::covering(painter.matrix().apply(bounds));
    // The negated test also turns away not-a-number, and keeps the later divisions by the scale
    // from meeting zero.
    if (bounds.empty() || !(onScreen.x > 0 && onScreen.y > 0) || area.intersection(painter.visible()).isEmpty()) {
        return false;
    }

    const Point wanted = affordable(onScreen, bounds);
    // The same scale wanted in two paints running counts as settled and earns an exact picture; a
    // changing one makes do with stretching.
    const bool settled = sameScale(wanted, std::exchange(_lastWanted, wanted));
    if (!_surface || bounds != _bounds || (settled && !sameScale(wanted, _scale))) {
        rasterise(bounds, wanted, drawing);
    } else if (!stretchesWell(_scale, wanted)) {
        const bool growing = wanted.x > _scale.x || wanted.y > _scale.y;
        rasterise(bounds, affordable(growing ? wanted * HEADROOM : wanted, bounds), drawing);
    }

    const Rect whole{0, 0, double(_surface->width()), double(_surface->height())};
    // Compared with the scale on screen, not the limited one, so corners snap only when picture
    // and screen pixels match in size.
    painter.draw(cornersOf(_covered), {_surface, whole, Smoothing::Bilinear, sameScale(onScreen, _scale)});
    return true;
}

void RasterCache::rasterise(const Rect& bounds, Point scale, const Drawing& drawing) {
    const Matrix toPixels = Matrix::scaling(scale.x, scale.y);
    // The clear margin gives a turned picture smooth edges.
    const PixelRect area = PixelRect::covering(toPixels.apply(bounds)).grown(1, 1);

    const CairoCanvas canvas(area.width(), area.height());
    // Shifting before scaling keeps the offset in pixels and puts the area's corner, margin
    // included, at the canvas origin.
    cairo_translate(canvas.context(), -area.left, -area.top);
    cairo_scale(canvas.context(), scale.x, scale.y);
    drawing(canvas.context());

    _surface = Surface::of(std::make_shared<const Pixels>(canvas.pixels()));
    _bounds = bounds;
    _covered = Matrix::scaling(1 / scale.x, 1 / scale.y).apply(area.toRect());
    _scale = scale;
}

}
