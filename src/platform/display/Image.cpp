/*
 * Sizes the quad from a texture and draws it with the image's smoothing; a bitmap is first wrapped
 * in a texture, so both kinds take the same path to the painter.
 */
#include "platform/display/Image.h"

#include "platform/render/Painter.h"

namespace quarrow::inline platform {

Image::Image(const Ref<Texture>& texture, Smoothing smoothing)
    : Quad(texture->width(), texture->height()), _texture(texture), _smoothing(smoothing) {}

Image::Image(const Ref<Bitmap>& bitmap, Smoothing smoothing) : Quad(0, 0), _smoothing(smoothing) {
    // Replaces the zero size given to Quad, unless the bitmap is null.
    setBitmap(bitmap);
}

void Image::readjustSize() {
    reshape(_texture ? _texture->width() : 0, _texture ? _texture->height() : 0);
}

Ref<Bitmap> Image::bitmap() const {
    return _texture ? _texture->bitmap() : nullptr;
}

void Image::setBitmap(const Ref<Bitmap>& bitmap) {
    _texture = bitmap ? make<Texture>(bitmap) : nullptr;
    // Must follow the assignment, since the size is read from _texture.
    readjustSize();
}

void Image::paintContent(const Painter& painter) {
    if (!_texture) {
        return;
    }
    Swatch swatch = _texture->swatch();
    swatch.smoothing = _smoothing;
    // Unsmoothed, an edge that fell on a pixel's centre could show a texel of its neighbour in the atlas.
    swatch.snapped = _pixelSnapping || _smoothing == Smoothing::None;
    painter.draw(corners(), swatch);
}

}
