#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/render/Corner.h"

namespace quarrow::inline platform {

/// A coloured rectangle, drawn as the triangles (0, 1, 2) and (1, 3, 2) of its vertices: top left, top right, bottom
/// left, bottom right. Each vertex can be moved and given a colour and an opacity of its own.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Rgb color = 0xFFFFFF) : _corners(cornersOf({0, 0, width, height}, color)) {}

    /// The colour of the first vertex; setting it colours all four. On an Image it is a tint.
    Rgb color() const { return _corners[0].color; }
    void setColor(Rgb color);

    const Corner& vertex(std::size_t index) const { return _corners.at(index); }
    void setVertexPosition(std::size_t index, Point position) { _corners.at(index).position = position; }
    void setVertexColor(std::size_t index, Rgb color) { _corners.at(index).color = color; }
    void setVertexAlpha(std::size_t index, double alpha) { _corners.at(index).alpha = alpha; }

protected:
    const Corners& corners() const { return _corners; }
    /// Makes the quad a rectangle of this size in its own space.
    void reshape(double width, double height);

    std::optional<Rect> contentBounds() const override;
    void paintContent(const Painter& painter) override;

private:
    Corners _corners;
};

}
