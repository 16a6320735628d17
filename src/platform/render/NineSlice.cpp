#include "platform/render/NineSlice.h"

namespace quarrow::inline platform {
namespace {

constexpr double UPRIGHT_TOLERANCE = 0.01;

Vertex between(const Vertex& from, const Vertex& to, double fraction) {
    const auto mix = [&](float start, float end) { return static_cast<float>(std::lerp(start, end, fraction)); };
    Vertex vertex{mix(from.x, to.x), mix(from.y, to.y), mix(from.u, to.u), mix(from.v, to.v)};
    for (std::size_t channel = 0; channel < vertex.color.size(); ++channel) {
        vertex.color[channel] = static_cast<std::uint8_t>(mix(from.color[channel], to.color[channel]) + 0.5F);
    }
    return vertex;
}

Point positionOf(const Vertex& vertex) {
    return {vertex.x, vertex.y};
}

}

QuadVertices partOf(const QuadVertices& quad, const Rect& fractions) {
    const auto at = [&](double across, double down) {
        return between(between(quad[0], quad[1], across), between(quad[2], quad[3], across), down);
    };
    return {at(fractions.x, fractions.y), at(fractions.right(), fractions.y), at(fractions.x, fractions.bottom()),
            at(fractions.right(), fractions.bottom())};
}

NineSlice::Axis::Axis(double start, double gridStart, double gridEnd, double end, double stretch) {
    gridStart = std::clamp(gridStart, start, end);
    gridEnd = std::clamp(gridEnd, gridStart, end);
    const double borders = (gridStart - start) + (end - gridEnd);
    // Borders that would overlap share the room that there is.
    const double factor = borders > 0 ? std::min(1 / stretch, (end - start) / borders) : 1;
    from = {start, gridStart, gridEnd, end};
    to = {start, start + (gridStart - start) * factor, end - (end - gridEnd) * factor, end};
}

double NineSlice::Axis::map(double position) const {
    for (std::size_t piece = 0; piece + 1 < from.size(); ++piece) {
        if (position > from[piece] && position <= from[piece + 1]) {
            return std::lerp(to[piece], to[piece + 1], (position - from[piece]) / (from[piece + 1] - from[piece]));
        }
    }
    return position;
}

std::array<double, 4> NineSlice::Axis::cuts(double first, double last) const {
    const auto fraction = [&](double line) {
        return first == last ? 0 : std::clamp((line - first) / (last - first), 0.0, 1.0);
    };
    const double one = fraction(from[1]);
    const double other = fraction(from[2]);
    return {0, std::min(one, other), std::max(one, other), 1};
}

NineSlice::NineSlice(const Rect& bounds, const Rect& grid, Point stretch, const Matrix& toPixels)
    : _horizontal(bounds.x, grid.x, grid.right(), bounds.right(), std::abs(stretch.x)),
      _vertical(bounds.y, grid.y, grid.bottom(), bounds.bottom(), std::abs(stretch.y)),
      _stretch{std::abs(stretch.x), std::abs(stretch.y)},
      _toPixels(toPixels),
      _fromPixels(toPixels.inverted()) {}

void NineSlice::cut(const QuadVertices& quad, const std::function<void(const QuadVertices&)>& emit) const {
    const Point origin = _fromPixels.apply(positionOf(quad[0]));
    const Point across = _fromPixels.apply(positionOf(quad[1]));
    const Point down = _fromPixels.apply(positionOf(quad[2]));
    if (std::abs(across.y - origin.y) > UPRIGHT_TOLERANCE || std::abs(down.x - origin.x) > UPRIGHT_TOLERANCE) {
        emit(moved(quad));
        return;
    }
    const auto columns = _horizontal.cuts(origin.x, across.x);
    const auto rows = _vertical.cuts(origin.y, down.y);
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
            const Rect piece = Rect::fromEdges(columns[column], rows[row], columns[column + 1], rows[row + 1]);
            if (!piece.empty()) {
                emit(moved(partOf(quad, piece)));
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
