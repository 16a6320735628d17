/*
 * Creates and adjusts images for the GPU scene and cuts pieces out of bitmaps.
 */
#include "lumo/display/Images.h"

#include "lumo/context/MainContext.h"
#include "platform/core/Numbers.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Texture.h"

namespace quarrow::inline lumo {
namespace {

constexpr Argb OPAQUE_WHITE = 0xFFFFFFFF;

}

Ref<Image> createImage(const Ref<Texture>& texture) {
    return make<Image>(texture, MainContext::instance().SMOOTHING_TYPE);
}

Ref<Image> toGpuImage(const Ref<Image>& image, std::optional<Point> position) {
    if (image) {
        // Changes the image that was passed in and returns that same one.
        image->setSmoothing(Smoothing::Bilinear);
        image->setPosition(position.value_or(image->position()));
    }
    return image;
}

Ref<Image> toGpuImage(const Ref<Texture>& texture, std::optional<Point> position) {
    return texture ? toGpuImage(createImage(texture), position) : nullptr;
}

Ref<Bitmap> crop(const Bitmap& bitmap, const Rect& area) {
    // Sizes lose their fraction, so 10.7 becomes 10 and anything below 1 would leave no pixels.
    // Pixels that the copy does not reach keep the white fill.
    if (area.width < 1 || area.height < 1) {
        return nullptr;
    }
    auto part = make<Bitmap>(toInt32(area.width), toInt32(area.height), bitmap.transparent(), OPAQUE_WHITE);
    part->copyPixels(bitmap, area);
    return part;
}

}
