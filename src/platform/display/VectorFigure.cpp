/*
 * Records path segments as one fill outline plus a list of strokes, and replays them through cairo
 * both to draw and to test points. Each segment goes to the outline if there is a fill, and to the
 * latest stroke if there is a line. The recorded outline is also examined for simple shapes, a
 * lone rectangle or one with holes, which callers can treat without drawing the whole figure.
 */
#include "platform/display/VectorFigure.h"

#include <cairo.h>

#include <algorithm>
#include <limits>

namespace quarrow::inline platform {
namespace {

using Kind = PathSegment::Kind;

// Colour channels run up to 255 and cairo's from 0 to 1, so 51 becomes 0.2.
constexpr double FULL = 255;

void trace(cairo_t* context, const std::vector<PathSegment>& path) {
    cairo_new_path(context);
    // Under the even-odd rule a shape inside another cuts a hole, whichever way round it was
    // drawn. framedHoles() depends on this.
    cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
    for (const auto& [kind, end, control1, control2] : path) {
        switch (kind) {
        case Kind::Move:
            cairo_move_to(context, end.x, end.y);
            break;
        case Kind::Line:
            cairo_line_to(context, end.x, end.y);
            break;
        case Kind::Curve:
            cairo_curve_to(context, control1.x, control1.y, control2.x, control2.y, end.x, end.y);
            break;
        }
    }
}

void setPen(cairo_t* context, const LineStyle& style) {
    cairo_set_line_width(context, style.thickness);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
}

void setColor(cairo_t* context, Argb color, bool opaque) {
    cairo_set_source_rgba(context, redOf(color) / FULL, greenOf(color) / FULL, blueOf(color) / FULL,
                          opaque ? 1 : alphaOf(color) / FULL);
}

void setGradient(cairo_t* context, const LinearGradient& gradient) {
    cairo_pattern_t* pattern =
        cairo_pattern_create_linear(gradient.from.x, gradient.from.y, gradient.to.x, gradient.to.y);
    for (const auto& [position, color, alpha] : gradient.stops) {
        cairo_pattern_add_color_stop_rgba(pattern, position, redOf(color) / FULL, greenOf(color) / FULL,
                                          blueOf(color) / FULL, alpha);
    }
    cairo_set_source(context, pattern);
    // The context holds its own reference to the pattern, so this one must be given up here or it
    // would leak.
    cairo_pattern_destroy(pattern);
}

}

void VectorFigure::add(Point start, const PathSegment& segment, const std::optional<LineStyle>& line) {
    const auto extend = [&](Path& path) {
        // A Move is needed after a lifted pen, at the start of a path, and where the path missed
        // some segments. If a line was switched off from (10, 0) to (20, 0), its stroke still ends
        // at (10, 0) and has to jump.
        if (!_penDown || path.empty() || path.back().end != start) {
            path.push_back({Kind::Move, start});
        }
        path.push_back(segment);
    };
    if (isFilled()) {
        extend(_outline);
    }
    if (line) {
        // Only the latest stroke is compared, to keep the drawing order: red, blue, red makes
        // three strokes, so the last red lies over the blue.
        if (_strokes.empty() || _strokes.back().style != *line) {
            _strokes.push_back({*line, {}});
        }
        extend(_strokes.back().path);
    }
    _penDown = true;
}

namespace {

constexpr std::size_t MOVE_AND_FOUR_SIDES = 5;

}

std::optional<VectorFigure::PlainRectangle> VectorFigure::leadingRectangle() const {
    const Argb* color = std::get_if<Argb>(&_fill);
    if (!color || !_strokes.empty() || _outline.size() < MOVE_AND_FOUR_SIDES) {
        return std::nullopt;
    }
    const Point first = _outline[0].end;
    const Point opposite = _outline[2].end;
    // From (0, 0) with the opposite corner (10, 5), the ends must be (10, 0), (10, 5), (0, 5), (0,
    // 0). A rectangle that begins with its vertical side is not recognised, and is simply drawn as
    // a path.
    const std::array sides{Point{opposite.x, first.y}, opposite, Point{first.x, opposite.y}, first};
    const auto isSide = [](Point end, const PathSegment& side) { return side.kind == Kind::Line && side.end == end; };
    if (!std::equal(sides.begin(), sides.end(), _outline.begin() + 1, isSide)) {
        return std::nullopt;
    }
    return PlainRectangle{Rect::fromEdges(first.x, first.y, opposite.x, opposite.y), *color};
}

std::optional<VectorFigure::PlainRectangle> VectorFigure::plainRectangle() const {
    return _outline.size() == MOVE_AND_FOUR_SIDES ? leadingRectangle() : std::nullopt;
}

std::optional<VectorFigure::FramedHoles> VectorFigure::framedHoles() const {
    const auto frame = leadingRectangle();
    // Without a Move here, the outline goes on from the rectangle's last corner and is not a
    // separate hole.
    if (!frame || _outline.size() == MOVE_AND_FOUR_SIDES || _outline[MOVE_AND_FOUR_SIDES].kind != Kind::Move) {
        return std::nullopt;
    }
    // A curve lies within the hull of its ends and control points.
    constexpr double FAR = std::numeric_limits<double>::infinity();
    double left = FAR;
    double top = FAR;
    double right = -FAR;
    double bottom = -FAR;
    for (auto segment = _outline.begin() + MOVE_AND_FOUR_SIDES; segment != _outline.end(); ++segment) {
        for (const Point point : {segment->end, segment->control1, segment->control2}) {
            // Moves and lines leave their control points at the origin, which would wrongly
            // stretch the box to (0, 0).
            if (segment->kind != Kind::Curve && point != segment->end) {
                continue;
            }
            left = std::min(left, point.x);
            top = std::min(top, point.y);
            right = std::max(right, point.x);
            bottom = std::max(bottom, point.y);
        }
    }
    const Rect& outer = frame->rect;
    // A part outside the frame would be filled instead of cut out. Touching the edge is allowed.
    if (left < outer.x || top < outer.y || right > outer.right() || bottom > outer.bottom()) {
        return std::nullopt;
    }
    return FramedHoles{*frame, Rect::fromEdges(left, top, right, bottom)};
}

void VectorFigure::draw(cairo_t* context, bool asMask) const {
    // Without a fill neither branch applies, and the outline is empty, so the fill below paints
    // nothing. Gradients keep their alpha even in a mask.
    if (const auto* color = std::get_if<Argb>(&_fill)) {
        setColor(context, *color, asMask);
    } else if (const auto* gradient = std::get_if<LinearGradient>(&_fill)) {
        setGradient(context, *gradient);
    }
    trace(context, _outline);
    cairo_fill(context);

    for (const Stroke& stroke : _strokes) {
        setColor(context, stroke.style.color, asMask);
        setPen(context, stroke.style);
        trace(context, stroke.path);
        cairo_stroke(context);
    }
}

bool VectorFigure::contains(cairo_t* context, Point point) const {
    const auto isOnLine = [&](const Stroke& stroke) {
        // The hit test uses the context's current pen, so the width must be set first. Colour
        // plays no part: a fully transparent line is hit too.
        setPen(context, stroke.style);
        trace(context, stroke.path);
        return cairo_in_stroke(context, point.x, point.y) != 0;
    };
    trace(context, _outline);
    return cairo_in_fill(context, point.x, point.y) || std::ranges::any_of(_strokes, isOnLine);
}

}
