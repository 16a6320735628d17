/*
 * Records vector figures and paints them as plain fills or through a cached raster. Lines, curves
 * and shapes all end in add, which appends to the last figure, widens the bounds and invalidates
 * the raster. Beginning or ending a fill opens a new figure, while the pen and line style carry
 * over. An upright paint sends plain rectangles straight to the painter and splits a frame with
 * holes into four strips around a smaller raster; everything else becomes one raster over the
 * bounds.
 */
#include "platform/display/Graphics.h"

#include "platform/render/Painter.h"
#include "platform/render/private/CairoCanvas.h"

#include <utility>

namespace quarrow::inline platform {
namespace {

using Kind = PathSegment::Kind;

/// How far along its tangents the control points of a quarter ellipse lie.
constexpr double ARC_CONTROL = 0.5522847498307936;
// Gives 15 inner points at t = 1/16 to 15/16; the ends are counted apart.
constexpr int CURVE_SAMPLES = 16;

Point between(Point from, Point to, double fraction) {
    return from + (to - from) * fraction;
}

// De Casteljau's construction: the cubic's points are blended pairwise until one is left. `middle`
// serves both halves.
Point alongCurve(Point start, const PathSegment& curve, double t) {
    const Point middle = between(curve.control1, curve.control2, t);
    return between(between(between(start, curve.control1, t), middle, t),
                   between(middle, between(curve.control2, curve.end, t), t), t);
}

/// A curve from `start` to `end` that bends towards `corner`.
PathSegment bend(Point start, Point corner, Point end, double pull) {
    return {Kind::Curve, end, between(start, corner, pull), between(end, corner, pull)};
}

}

Graphics& Graphics::beginFill(Rgb color, double alpha) {
    return beginFigure(withAlpha(color, alpha));
}

Graphics& Graphics::beginGradientFill(LinearGradient gradient) {
    return beginFigure(std::move(gradient));
}

Graphics& Graphics::endFill() {
    return beginFigure({});
}

Graphics& Graphics::lineStyle(double thickness, Rgb color, double alpha) {
    _line = LineStyle{thickness > 0 ? thickness : 1, withAlpha(color, alpha)};
    return *this;
}

Graphics& Graphics::noLine() {
    _line.reset();
    return *this;
}

Graphics& Graphics::moveTo(double x, double y) {
    _pen = {x, y};
    if (!_figures.empty()) {
        _figures.back().liftPen();
    }
    return *this;
}

Graphics& Graphics::lineTo(double x, double y) {
    return add({Kind::Line, {x, y}});
}

Graphics& Graphics::curveTo(double controlX, double controlY, double x, double y) {
    // A pull of 2/3 gives the same curve as a cubic: from (0, 0) by (3, 3) to (6, 0) the controls
    // are (2, 2) and (4, 2).
    return add(bend(_pen, {controlX, controlY}, {x, y}, 2.0 / 3));
}

Graphics& Graphics::drawRect(const Rect& rect) {
    moveTo(rect.x, rect.y).lineTo(rect.right(), rect.y).lineTo(rect.right(), rect.bottom());
    return lineTo(rect.x, rect.bottom()).lineTo(rect.x, rect.y);
}

Graphics& Graphics::drawRoundRect(const Rect& rect, double ellipseWidth, double ellipseHeight) {
    // The radii stop at half the rectangle: 100 by 20 with an ellipse of 30 by 30 gives 15 and 10.
    const double rx = std::min(ellipseWidth, rect.width) / 2;
    const double ry = std::min(ellipseHeight, rect.height) / 2;
    const auto turn = [&](Point corner, Point before, Point after) {
        // The edge comes first, since it moves the pen to where the bend starts.
        add({Kind::Line, corner + before});
        add(bend(_pen, corner, corner + after, ARC_CONTROL));
    };
    moveTo(rect.x + rx, rect.y);
    turn({rect.right(), rect.y}, {-rx, 0}, {0, ry});
    turn({rect.right(), rect.bottom()}, {0, -ry}, {-rx, 0});
    turn({rect.x, rect.bottom()}, {rx, 0}, {0, -ry});
    turn(rect.topLeft(), {0, ry}, {rx, 0});
    return *this;
}

Graphics& Graphics::drawEllipse(const Rect& box) {
    return drawRoundRect(box, box.width, box.height);
}

Graphics& Graphics::drawCircle(Point center, double radius) {
    return drawEllipse({center.x - radius, center.y - radius, 2 * radius, 2 * radius});
}

Graphics& Graphics::clear() {
    return *this = Graphics();
}

bool Graphics::contains(Point point) const {
    if (!_bounds || !_bounds->contains(point)) {
        return false;
    }
    const CairoCanvas scratch(1, 1);
    return std::ranges::any_of(_figures, [&](const auto& figure) { return figure.contains(scratch.context(), point); });
}

void Graphics::paint(const Painter& painter) {
    if (!_bounds) {
        return;
    }
    const bool asMask = painter.isMasking();
    const auto fill = [&](const Rect& rect, Argb color) {
        if (!rect.empty()) {
            // A mask counts painted pixels in full, so the colour's own opacity gives way to 1.
            painter.fill(cornersOf(rect, color, asMask ? 1 : alphaOf(color) / 255.0));
        }
    };
    const auto needsNoRaster = [](const VectorFigure& figure) { return figure.isEmpty() || figure.plainRectangle(); };
    if (painter.isUpright() && std::ranges::all_of(_figures, needsNoRaster)) {
        for (const VectorFigure& figure : _figures) {
            if (const auto plain = figure.plainRectangle()) {
                fill(plain->rect, plain->color);
            }
        }
        return;
    }

    // The raster holds either the picture or its mask form, so a change of role makes it stale.
    if (std::exchange(_rasterisedAsMask, asMask) != asMask) {
        _raster.invalidate();
    }
    const auto drawing = [&](cairo_t* context) {
        for (const VectorFigure& figure : _figures) {
            figure.draw(context, asMask);
        }
    };
    // A shade with holes in it is pictured only around the holes; the rest of it is plain.
    if (const auto framed = soleFramedHoles(); framed && painter.isUpright()) {
        const bool pictured = _raster.paint(painter, framed->holes, drawing);
        const Rect& frame = framed->frame.rect;
        // The strips fit around what the raster covered, or around the holes if paint returned
        // false. For a frame of 0 to 100 and an inner area of 40 to 60 both ways, the upper and
        // lower strips run the full width and the side ones span 40 to 60 in height, so none
        // overlap and a translucent colour is not laid twice.
        const Rect around = pictured ? _raster.covered().intersection(frame) : framed->holes;
        const Argb color = framed->frame.color;
        fill(Rect::fromEdges(frame.x, frame.y, frame.right(), around.y), color);
        fill(Rect::fromEdges(frame.x, around.bottom(), frame.right(), frame.bottom()), color);
        fill(Rect::fromEdges(frame.x, around.y, around.x, around.bottom()), color);
        fill(Rect::fromEdges(around.right(), around.y, frame.right(), around.bottom()), color);
        return;
    }
    _raster.paint(painter, *_bounds, drawing);
}

std::optional<VectorFigure::FramedHoles> Graphics::soleFramedHoles() const {
    std::optional<VectorFigure::FramedHoles> found;
    for (const VectorFigure& figure : _figures) {
        if (figure.isEmpty()) {
            continue;
        }
        // A second figure that is not empty rules the shortcut out.
        if (found) {
            return std::nullopt;
        }
        found = figure.framedHoles();
        if (!found) {
            return std::nullopt;
        }
    }
    return found;
}

Graphics& Graphics::beginFigure(VectorFigure::Fill fill) {
    _figures.emplace_back(std::move(fill));
    return *this;
}

Graphics& Graphics::add(const PathSegment& segment) {
    if (_figures.empty()) {
        endFill();
    }
    VectorFigure& figure = _figures.back();
    // With neither fill nor line the segment would not show, so it moves the pen and leaves bounds
    // and raster alone.
    if (figure.isFilled() || _line) {
        figure.add(_pen, segment, _line);
        include(_pen);
        include(segment.end);
        for (int sample = 1; segment.kind == Kind::Curve && sample < CURVE_SAMPLES; ++sample) {
            include(alongCurve(_pen, segment, double(sample) / CURVE_SAMPLES));
        }
        _raster.invalidate();
    }
    _pen = segment.end;
    return *this;
}

void Graphics::include(Point point) {
    const double reach = _line ? _line->thickness / 2 : 0;
    const Rect spot = Rect{point.x, point.y, 0, 0}.inflated(reach, reach);
    // The first point starts the bounds by itself; with a line of thickness 4, (10, 10) gives 8 to
    // 12 both ways.
    const Rect known = _bounds.value_or(spot);
    _bounds = Rect::fromEdges(std::min(known.x, spot.x), std::min(known.y, spot.y),
                              std::max(known.right(), spot.right()), std::max(known.bottom(), spot.bottom()));
}

}
