#pragma once

#include "platform/core/Geometry.h"

#include <vector>

namespace quarrow::inline platform {
class Graphics;
}

namespace quarrow::inline features {

/// A hole of the tutorial shade, in the 1024×768 reference frame that the GPU scene and the classic layer share.
class Primitive {
public:
    enum class Shape { Rectangle, Oval };

    static Primitive rectangle(const Rect& box) { return {Shape::Rectangle, box}; }
    /// The ellipse inscribed in the box.
    static Primitive oval(const Rect& box) { return {Shape::Oval, box}; }
    static Primitive of(bool oval, const Rect& box) { return oval ? Primitive::oval(box) : rectangle(box); }

    Shape shape() const { return _shape; }
    const Rect& box() const { return _box; }
    /// The left and top edges are inside the box, the right and bottom ones are not.
    bool hasPoint(double x, double y) const { return _box.contains({x, y}); }

    /// Whether the other's box lies inside this shape, edges included.
    bool covers(const Primitive& other) const;

    /// Draws the shape into the current fill.
    void draw(Graphics& graphics) const;

    bool operator==(const Primitive&) const = default;

private:
    Primitive(Shape shape, const Rect& box) : _shape(shape), _box(box) {}

    Shape _shape;
    Rect _box;
};

using Primitives = std::vector<Primitive>;

}
