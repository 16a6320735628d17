/*
 * Draws display objects into bitmaps and makes blurred textures from them. The blur works on a
 * reduced picture, so the filter has fewer pixels to go through, and the result can refill a
 * texture from an earlier call.
 */
#include "ui/effects/GpuCapture.h"

#include "platform/core/Numbers.h"
#include "platform/display/Filters.h"

#include <algorithm>

namespace quarrow::inline ui {
namespace {

constexpr int BLUR_QUALITY = 2;

int wholePixels(double length) {
    return std::max(1, toInt32(length));
}

}

Ref<Bitmap> GpuToBitmapData::toBitmapData(const Ref<DisplayObject>& object, const Rect& src, std::optional<Size> dst,
                                          double clearBgAlpha, Rgb clearBgRGB) {
    if (!object || src.empty()) {
        return nullptr;
    }
    const Size size = dst.value_or(src.size());
    // The smaller ratio keeps the proportions: 200 by 100 into 50 by 50 gives 0.25, and the lower
    // 25 rows keep the clear colour.
    const double scale = std::min(size.width / src.width, size.height / src.height);
    const Argb clear = toUint32(clearBgAlpha * 0xFF) << 24 | clearBgRGB;
    auto bitmap = make<Bitmap>(wholePixels(size.width), wholePixels(size.height), true, clear);
    // Moving comes before scaling, because src is in unscaled units.
    bitmap->draw(*object, Matrix::translation(-src.x, -src.y).then(Matrix::scaling(scale, scale)));
    return bitmap;
}

Ref<Texture> blurGpuContent(const Ref<DisplayObject>& content, const BlurOptions& options) {
    const Rect area = options.rect.value_or(Rect{0, 0, content->width(), content->height()});
    const double alpha = content->alpha();
    // Full opacity is only for the drawing; the old value goes back right after it.
    content->setAlpha(1);
    const Ref<Bitmap> picture =
        GpuToBitmapData::toBitmapData(content, area, Size{area.width * options.scale, area.height * options.scale});
    content->setAlpha(alpha);
    picture->applyFilter(*make<BlurFilter>(Blur{double(options.blurX), double(options.blurY), BLUR_QUALITY}));

    const Ref<Texture>& old = options.tex;
    if (old && old->width() == picture->width() && old->height() == picture->height()) {
        old->upload(*picture);
        return old;
    }
    return make<Texture>(picture);
}

}
