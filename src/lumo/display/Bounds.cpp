/*
 * Stores a rectangle, tells listeners when it is set, and places objects within it without
 * changing it.
 */
#include "lumo/display/Bounds.h"

#include "platform/core/Numbers.h"

#include <fmt/format.h>

namespace quarrow::inline lumo {

std::string Bounds::toString() const {
    return fmt::format("[Bounds: x={} y={} width={} height={}]", numberToText(_rect.x), numberToText(_rect.y),
                       numberToText(_rect.width), numberToText(_rect.height));
}

void Bounds::setBounds(const Rect& rect) {
    _rect = rect;
    // Dispatched even when the new rectangle equals the old one.
    invalidateProperties();
}

void Bounds::centerOnBounds(DisplayObject& object, std::optional<Size> size) const {
    const auto [width, height] = size.value_or(Size{object.width(), object.height()});
    // With x 10, width 100 and an object 40 wide, x becomes (10 + 100 - 40) / 2 = 35.
    object.setPosition((_rect.x + _rect.width - width) / 2, (_rect.y + _rect.height - height) / 2);
}

void Bounds::clampOnBounds(DisplayObject& object, double offset, std::optional<Size> size) const {
    const auto [width, height] = size.value_or(Size{object.width(), object.height()});
    // The left limit is applied last, so it prevails: width 640, offset 10 and an object 700 wide
    // give min(x, -70), then 10.
    object.setPosition(std::max(std::min(object.x(), _rect.width - width - offset), _rect.x + offset),
                       std::max(std::min(object.y(), _rect.height - height - offset), _rect.y + offset));
}

}
