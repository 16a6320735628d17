#pragma once

#include "platform/display/Image.h"

namespace quarrow::inline lumo {

/// An image of the GPU scene, smoothed as the window's scale asks for.
Ref<Image> createImage(const Ref<Texture>& texture);

/// The image, or a new one of the texture, always smoothed and moved if a position is given. Empty stays empty.
Ref<Image> toGpuImage(const Ref<Image>& image, std::optional<Point> position = std::nullopt);
Ref<Image> toGpuImage(const Ref<Texture>& texture, std::optional<Point> position = std::nullopt);

/// A copy of a part of the bitmap, white where the part lies outside it; empty for a part without area.
Ref<Bitmap> crop(const Bitmap& bitmap, const Rect& area);

}
