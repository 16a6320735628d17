/*
 * Turns corners in an object's space into quads in pixels and records them with the state they are
 * drawn under. Both fill and draw go through place, which applies the matrix and the opacity, and
 * then emit, which lets the slicing cut the quad and drops what misses the visible area. A fill
 * has its colour transform worked into its corners, while a picture carries it along in the batch
 * state.
 */
#include "platform/render/Painter.h"

#include "platform/render/NineSlice.h"
#include "platform/render/Surface.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace quarrow::inline platform {
namespace {

constexpr double FULL = 255;

// Not-a-number fails the comparison and comes out as 0.
double clampTo(double value, double limit) {
    return value > 0 ? std::min(value, limit) : 0;
}

// At an alpha of 0.5 a channel of 200 is stored as 100, and the alpha itself as 128.
std::array<std::uint8_t, 4> premultiplied(Rgb color, double alpha) {
    const double opacity = clampTo(alpha, 1);
    const auto scaled = [&](double channel) { return static_cast<std::uint8_t>(std::lround(channel * opacity)); };
    return {scaled(redOf(color)), scaled(greenOf(color)), scaled(blueOf(color)), scaled(FULL)};
}

Corner recolored(const Corner& corner, const ColorTransform& transform) {
    const auto channel = [](int value, double multiplier, double offset) {
        return static_cast<Rgb>(std::lround(clampTo(value * multiplier + offset, FULL)));
    };
    return {corner.position,
            channel(redOf(corner.color), transform.redMultiplier, transform.redOffset) << 16 |
                channel(greenOf(corner.color), transform.greenMultiplier, transform.greenOffset) << 8 |
                channel(blueOf(corner.color), transform.blueMultiplier, transform.blueOffset),
            corner.alpha * transform.alphaMultiplier + transform.alphaOffset / FULL};
}

void layTexture(QuadVertices& quad, const Swatch& swatch) {
    const double width = swatch.surface->width();
    const double height = swatch.surface->height();
    quad[0].u = quad[2].u = static_cast<float>(swatch.area.x / width);
    quad[1].u = quad[3].u = static_cast<float>(swatch.area.right() / width);
    quad[0].v = quad[1].v = static_cast<float>(swatch.area.y / height);
    quad[2].v = quad[3].v = static_cast<float>(swatch.area.bottom() / height);
}

/// Whether any of the quad can land inside the area.
bool reaches(const QuadVertices& quad, const PixelRect& area) {
    const auto [left, right] = std::ranges::minmax(quad | std::views::transform(&Vertex::x));
    const auto [top, bottom] = std::ranges::minmax(quad | std::views::transform(&Vertex::y));
    // This compares upright boxes, so a turned quad may pass without touching the area; one that
    // merely shares an edge with it does not.
    return right > float(area.left) && left < float(area.right) && bottom > float(area.top) && top < float(area.bottom);
}

// Halves go down, 2.5 to 2, as in PixelRect::rounded, so that snapped edges agree with clip edges.
void snap(QuadVertices& quad) {
    for (Vertex& vertex : quad) {
        vertex.x = std::ceil(vertex.x - 0.5F);
        vertex.y = std::ceil(vertex.y - 0.5F);
    }
}

}

Point Painter::pixelScale() const {
    const Point stretch = _slicing ? _slicing->stretch() : Point{1, 1};
    // The slicing undoes the stretch in the borders, so it is divided out: an object drawn at 3
    // with a stretch of 3 reports 1.
    return {Point{_matrix.a, _matrix.b}.length() / stretch.x, Point{_matrix.c, _matrix.d}.length() / stretch.y};
}

void Painter::recolor(const ColorTransform& transform) {
    if (!transform.isIdentity() && !_masking) {
        // The inner transform comes first and the inherited one after it, the same order as for
        // matrices.
        _colorTransform = _colorTransform ? transform.then(*_colorTransform) : transform;
    }
}

void Painter::clip(const Rect& rect) {
    const PixelRect area = PixelRect::rounded(_matrix.apply(rect));
    // The clip stays unset until the first call and goes into the batch state; the visible area is
    // narrowed too, so that emit can drop quads early.
    _clip = _clip ? _clip->intersection(area) : area;
    _visible = _visible.intersection(area);
}

Painter Painter::inPixels() const {
    Painter copy = *this;
    // Opacity, colour, clip and slicing stay in force; the matrix alone is reset.
    copy._matrix = {};
    return copy;
}

void Painter::fill(const Corners& corners) const {
    Corners shown = corners;
    if (_colorTransform) {
        for (Corner& corner : shown) {
            corner = recolored(corner, *_colorTransform);
        }
    }
    const QuadVertices quad = place(shown);
    if (std::ranges::any_of(quad, [](const Vertex& vertex) { return vertex.color[3] > 0; })) {
        emit({nullptr, Smoothing::None, _additive, _clip, std::nullopt}, quad);
    }
}

void Painter::draw(const Corners& corners, const Swatch& swatch) const {
    if (!swatch.surface) {
        return;
    }
    QuadVertices quad = place(corners);
    if (swatch.coverage) {
        // The quad is narrowed before the texture is laid, so that the whole swatch area spans the
        // covered part. The texture in turn must be laid before emit, as slicing mixes its
        // coordinates.
        quad = partOf(quad, *swatch.coverage);
    }
    layTexture(quad, swatch);
    if (swatch.snapped && isUpright()) {
        snap(quad);
    }
    emit({swatch.surface, swatch.smoothing, _additive, _clip, _colorTransform}, quad);
}

QuadVertices Painter::place(const Corners& corners) const {
    QuadVertices quad;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Corner& corner = corners[index];
        const Point position = _matrix.apply(corner.position);
        quad[index].x = static_cast<float>(position.x);
        quad[index].y = static_cast<float>(position.y);
        quad[index].color = premultiplied(corner.color, corner.alpha * _alpha);
    }
    return quad;
}

void Painter::emit(const BatchState& state, const QuadVertices& quad) const {
    // A quad that cannot show would still take its batch, and split the batches around it.
    const auto addIfShown = [&](const QuadVertices& piece) {
        // Tested after slicing, since that moves the pieces.
        if (reaches(piece, _visible)) {
            _list->add(state, piece);
        }
    };
    if (_slicing) {
        _slicing->cut(quad, addIfShown);
    } else {
        addIfShown(quad);
    }
}

}
