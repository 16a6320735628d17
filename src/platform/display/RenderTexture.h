#pragma once

#include "platform/display/Texture.h"

namespace quarrow::inline platform {

class DisplayObject;

/// A texture that is drawn on. It starts transparent and keeps its picture, also through a lost context.
class RenderTexture : public Texture {
public:
    /// The size is rounded up to whole pixels.
    RenderTexture(double width, double height);

    /// Draws the object where it would stand if the texture were its parent.
    void draw(DisplayObject& object);
    /// `matrix` takes the place of the object's own.
    void draw(DisplayObject& object, const Matrix& matrix);
    void clear();
};

}
