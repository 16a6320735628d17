/*
 * Recolours, resizes, measures and fills the quad by way of its four corners.
 */
#include "platform/display/Quad.h"

#include "platform/render/Painter.h"

namespace quarrow::inline platform {

void Quad::setColor(Rgb color) {
    for (Corner& corner : _corners) {
        corner.color = color;
    }
}

void Quad::reshape(double width, double height) {
    const Corners shape = cornersOf({0, 0, width, height});
    for (std::size_t index = 0; index < shape.size(); ++index) {
        // Only positions are copied, so each corner's colour and opacity outlast a resize.
        _corners[index].position = shape[index].position;
    }
}

std::optional<Rect> Quad::contentBounds() const {
    // Starts at a corner, not at zero, so that a quad moved away from the origin is not measured
    // as reaching to it.
    Point least = _corners[0].position;
    Point most = least;
    for (const Corner& corner : _corners) {
        least = {std::min(least.x, corner.position.x), std::min(least.y, corner.position.y)};
        most = {std::max(most.x, corner.position.x), std::max(most.y, corner.position.y)};
    }
    return Rect::fromEdges(least.x, least.y, most.x, most.y);
}

void Quad::paintContent(const Painter& painter) {
    painter.fill(_corners);
}

}
