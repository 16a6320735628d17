/*
 * Tests whether one tutorial hole contains another's box and draws the hole as a rectangle or
 * ellipse.
 */
#include "features/tutorial/Primitive.h"

#include "platform/display/Graphics.h"

namespace quarrow::inline features {

bool Primitive::covers(const Primitive& other) const {
    const Rect& inner = other._box;
    const auto inside = [this](Point corner) {
        if (_shape == Shape::Rectangle) {
            return corner.x >= _box.x && corner.x <= _box.right() && corner.y >= _box.y && corner.y <= _box.bottom();
        }
        const Point centre = _box.center();
        const double dx = (corner.x - centre.x) / (_box.width / 2);
        const double dy = (corner.y - centre.y) / (_box.height / 2);
        return dx * dx + dy * dy <= 1;
    };
    // Both shapes are convex, so four inside corners prove the whole box is inside. The size
    // checks come first because the oval test divides by half the width and height.
    return _box.width > 0 && _box.height > 0 && inside(inner.topLeft()) && inside({inner.right(), inner.y}) &&
           inside({inner.x, inner.bottom()}) && inside({inner.right(), inner.bottom()});
}

void Primitive::draw(Graphics& graphics) const {
    if (_shape == Shape::Oval) {
        graphics.drawEllipse(_box);
    } else {
        graphics.drawRect(_box);
    }
}

}
