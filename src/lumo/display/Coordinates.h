#pragma once

#include "platform/display/DisplayObject.h"

namespace quarrow::inline lumo {

namespace Coordinates {

/// Adds the positions of the object and all its ancestors to a Point or a Rect. Scales and rotations do not count.
template <class Location>
void globalize(Ref<DisplayObject> object, Location& location);

/// Follows the matrix by the object's way to its stage.
void concatMatrix(const Ref<DisplayObject>& object, Matrix& matrix);

}

/// From a container of the GPU scene to one of the classic layer that is scaled as that layer's root is.
Point gpuToClassicSpace(const Ref<DisplayObject>& gpuContainer, const Ref<DisplayObject>& classicContainer,
                        Point point);

/// The one that is drawn above the other; empty when one holds the other or they are in different trees.
Ref<DisplayObject> higher(const Ref<DisplayObject>& a, const Ref<DisplayObject>& b);

/// From the object's space to the stage. One that is not on display is taken to be scaled as the stage is.
Matrix concatenatedMatrix(const Ref<DisplayObject>& object);
/// From the object's space to the reference's. Warns of two objects that are neither on display nor in one tree.
Matrix relativeMatrix(const Ref<DisplayObject>& object, const Ref<DisplayObject>& reference);

/// The bounds, in the target's space, of the pixels that the object really draws.
Rect getPixelBounds(const Ref<DisplayObject>& object, const Ref<DisplayObject>& target);

}
