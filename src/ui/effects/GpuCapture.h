#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace quarrow::inline ui {

namespace GpuToBitmapData {

/// Draws an area of the object's own space, scaled to fit the size, over the clear colour. Empty for an empty area.
Ref<Bitmap> toBitmapData(const Ref<DisplayObject>& object, const Rect& src, std::optional<Size> dst = std::nullopt,
                         double clearBgAlpha = 0, Rgb clearBgRGB = 0);

}

struct BlurOptions {
    /// In the content's own space; by default from its origin to its size.
    std::optional<Rect> rect = std::nullopt;
    /// In pixels of the reduced picture.
    int blurX = 16;
    int blurY = 16;
    double scale = 0.25;
    /// Filled again and returned, in place of a new texture, when it has the right size.
    Ref<Texture> tex = nullptr;
};

/// A reduced and blurred picture of the content at full opacity. The caller owns the texture.
Ref<Texture> blurGpuContent(const Ref<DisplayObject>& content, const BlurOptions& options = {});

}
