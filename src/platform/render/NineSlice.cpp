/*
 * Splits a quad at the grid lines of a stretched object and moves the pieces so that the borders
 * keep their size and the middle takes up the stretch. The constructor fixes one Axis per
 * direction; cut goes from pixels back to the object's space to find where the lines cross the
 * quad, and moved sends the corners of a piece through both axes and forward to pixels. With an
 * outer slicing the moved pieces are cut again there, so the outermost one alone calls emit.
 */
#include "platform/render/NineSlice.h"

#include <cmath>

namespace quarrow::inline platform {
namespace {

constexpr double UPRIGHT_TOLERANCE = 0.01;

Vertex between(const Vertex& from, const Vertex& to, double fraction) {
    const auto mix = [&](float start, float end) { return static_cast<float>(std::lerp(start, end, fraction)); };
    Vertex vertex{mix(from.x, to.x), mix(from.y, to.y), mix(from.u, to.u), mix(from.v, to.v)};
    for (std::size_t channel = 0; channel < vertex.color.size(); ++channel) {
        vertex.color[channel] = static_cast<std::uint8_t>(std::lround(mix(from.color[channel], to.color[channel])));
    }
    return vertex;
}

Point positionOf(const Vertex& vertex) {
    return {vertex.x, vertex.y};
}

}

// Corners run top left, top right, bottom left, bottom right. Texture coordinates and colours are
// mixed along with positions, so a part still shows its own share of the picture.
QuadVertices partOf(const QuadVertices& quad, const Rect& fractions) {
    const auto at = [&](double across, double down) {
        return between(between(quad[0], quad[1], across), between(quad[2], quad[3], across), down);
    };
    return {at(fractions.x, fractions.y), at(fractions.right(), fractions.y), at(fractions.x, fractions.bottom()),
            at(fractions.right(), fractions.bottom())};
}

NineSlice::Axis::Axis(double first, double firstLine, double lastLine, double last, double stretch)
    : start(first),
      gridStart(std::clamp(firstLine, first, last)),
      gridEnd(std::clamp(lastLine, gridStart, last)),
      end(last) {
    const double borders = (gridStart - start) + (end - gridEnd);
    // Borders that would overlap share the room that there is.
    borderScale = borders > 0 ? std::min(1 / stretch, (end - start) / borders) : 1 / stretch;
}

double NineSlice::Axis::map(double position) const {
    if (position <= gridStart) {
        return start + (position - start) * borderScale;
    }
    if (position >= gridEnd) {
        return end - (end - position) * borderScale;
    }
    // Here the position lies strictly between the lines, so the divisor is above zero and both
    // inner calls end in a border branch.
    return std::lerp(map(gridStart), map(gridEnd), (position - gridStart) / (gridEnd - gridStart));
}

std::array<double, 4> NineSlice::Axis::cuts(double first, double last) const {
    const auto fraction = [&](double line) {
        return first == last ? 0 : std::clamp((line - first) / (last - first), 0.0, 1.0);
    };
    const double one = fraction(gridStart);
    const double other = fraction(gridEnd);
    return {0, std::min(one, other), std::max(one, other), 1};
}

NineSlice::NineSlice(const Rect& bounds, const Rect& grid, Point stretch, const Matrix& toPixels,
                     const NineSlice* outer)
    : _horizontal(bounds.x, grid.x, grid.right(), bounds.right(), std::abs(stretch.x)),
      _vertical(bounds.y, grid.y, grid.bottom(), bounds.bottom(), std::abs(stretch.y)),
      _stretch{std::abs(stretch.x), std::abs(stretch.y)},
      _toPixels(toPixels),
      _fromPixels(toPixels.inverted()),
      _outer(outer) {
    if (outer) {
        _stretch = {_stretch.x * outer->_stretch.x, _stretch.y * outer->_stretch.y};
    }
}

void NineSlice::cut(const QuadVertices& quad, const std::function<void(const QuadVertices&)>& emit) const {
    const auto place = [&](const QuadVertices& piece) {
        _outer ? _outer->cut(moved(piece), emit) : emit(moved(piece));
    };
    const Point origin = _fromPixels.apply(positionOf(quad[0]));
    const Point across = _fromPixels.apply(positionOf(quad[1]));
    const Point down = _fromPixels.apply(positionOf(quad[2]));
    if (std::abs(across.y - origin.y) > UPRIGHT_TOLERANCE || std::abs(down.x - origin.x) > UPRIGHT_TOLERANCE) {
        // A quad turned against the grid cannot be cut along its own sides, so only its corners
        // are moved.
        place(quad);
        return;
    }
    const auto columns = _horizontal.cuts(origin.x, across.x);
    const auto rows = _vertical.cuts(origin.y, down.y);
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
            const Rect piece = Rect::fromEdges(columns[column], rows[row], columns[column + 1], rows[row + 1]);
            // A line outside the quad is clamped to 0 or 1 and leaves pieces without size, which
            // are dropped.
            if (!piece.empty()) {
                place(partOf(quad, piece));
            }
        }
    }
}

QuadVertices NineSlice::moved(QuadVertices quad) const {
    for (Vertex& vertex : quad) {
        const Point local = _fromPixels.apply(positionOf(vertex));
        const Point placed = _toPixels.apply(Point{_horizontal.map(local.x), _vertical.map(local.y)});
        vertex.x = static_cast<float>(placed.x);
        vertex.y = static_cast<float>(placed.y);
    }
    return quad;
}

}
