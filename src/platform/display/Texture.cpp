/*
 * Textures are views of a shared bitmap: a region copies the reference, not the pixels, so an
 * upload or disposal through the whole texture reaches its regions too.
 */
#include "platform/display/Texture.h"

#include "platform/display/Bitmap.h"
#include "platform/render/Painter.h"
#include "platform/render/Surface.h"

namespace quarrow::inline platform {

Texture::Texture(const Ref<Bitmap>& bitmap, double scale)
    : _bitmap(bitmap), _scale(scale), _area(bitmap->rect()), _size{_area.width / scale, _area.height / scale} {}

Ref<Texture> Texture::fromBitmap(const Bitmap& bitmap, double scale) {
    return make<Texture>(bitmap.clone(), scale);
}

Ref<Texture> Texture::fromPixels(Pixels pixels, double scale, Recovery recovery) {
    return make<Texture>(make<Bitmap>(std::move(pixels), recovery), scale);
}

Ref<Texture> Texture::empty(int width, int height) {
    return make<Texture>(make<Bitmap>(width, height));
}

Ref<Texture> Texture::region(const Rect& area, const std::optional<Rect>& frame) const {
    auto part = make<Texture>(_bitmap, _scale);
    part->_isRegion = true;
    // Units become pixels first and are then moved by this texture's own corner, so regions can
    // nest: at scale 2 and corner (100, 50), an x of 10 gives 120.
    part->_area = Matrix::scaling(_scale, _scale).apply(area).movedBy(_area.topLeft());
    part->_size = area.size();
    if (frame && !frame->empty()) {
        part->_size = frame->size();
        // With a frame x of -4 and a frame width of 40, an area 20 wide covers half the width,
        // starting at 0.1.
        part->_coverage = Rect{-frame->x / frame->width, -frame->y / frame->height, area.width / frame->width,
                               area.height / frame->height};
    }
    return part;
}

void Texture::upload(const Bitmap& bitmap) {
    // Regions keep areas in the bitmap's pixels, which stay valid only while its size does.
    if (bitmap.rect() != _bitmap->rect()) {
        throw std::invalid_argument("The uploaded picture does not have the size of the texture");
    }
    _bitmap->assign(bitmap);
    ++SurfaceLedger::instance().uploads;
}

Swatch Texture::swatch() const {
    return {.surface = _bitmap->surface(), .area = _area, .coverage = _coverage};
}

void Texture::dispose() {
    // Other textures may still show the bitmap that a region shares.
    if (!_isRegion) {
        _bitmap->dispose();
        Object::dispose();
    }
}

}
