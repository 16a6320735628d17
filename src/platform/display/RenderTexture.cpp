/*
 * Passes drawing and clearing on to the bitmap made with the texture, whose size of, say, 10.2 by
 * 5 becomes 11 by 5 pixels.
 */
#include "platform/display/RenderTexture.h"

#include "platform/core/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"

namespace quarrow::inline platform {

RenderTexture::RenderTexture(double width, double height)
    : Texture(make<Bitmap>(ceilToInt(width), ceilToInt(height))) {}

void RenderTexture::draw(DisplayObject& object) {
    draw(object, object.matrix());
}

void RenderTexture::draw(DisplayObject& object, const Matrix& matrix) {
    bitmap()->draw(object, matrix);
}

void RenderTexture::clear() {
    bitmap()->fill(0);
}

}
