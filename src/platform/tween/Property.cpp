/*
 * Defines the shared display object properties as compile-time constants, which other files'
 * static initialisers can therefore use at any time.
 */
#include "platform/tween/Property.h"

#include "platform/display/DisplayObject.h"

namespace quarrow::inline platform::prop {

constexpr Property<DisplayObject> x = property<&DisplayObject::x, &DisplayObject::setX>;
constexpr Property<DisplayObject> y = property<&DisplayObject::y, &DisplayObject::setY>;
constexpr Property<DisplayObject> alpha = property<&DisplayObject::alpha, &DisplayObject::setAlpha>;
constexpr Property<DisplayObject> scaleX = property<&DisplayObject::scaleX, &DisplayObject::setScaleX>;
constexpr Property<DisplayObject> scaleY = property<&DisplayObject::scaleY, &DisplayObject::setScaleY>;
constexpr Property<DisplayObject> width = property<&DisplayObject::width, &DisplayObject::setWidth>;
constexpr Property<DisplayObject> height = property<&DisplayObject::height, &DisplayObject::setHeight>;
// It borrows the accessors of scaleX and scaleY instead of having its own, so a tween of scale
// competes with a tween of either one.
constexpr Property<DisplayObject> scale{scaleX.first, scaleY.first};
constexpr Property<DisplayObject, Angle> rotation = property<&DisplayObject::rotation, &DisplayObject::setRotation>;

}
