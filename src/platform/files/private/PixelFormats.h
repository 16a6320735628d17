#pragma once

#include "platform/core/Pixels.h"
#include "platform/files/Bytes.h"

namespace quarrow::inline platform {

/// A blank picture of a size that a file claims. Throws FormatError for one that no real file has.
Pixels claimedPixels(std::int64_t width, std::int64_t height);

void premultiply(Pixels& pixels);
void unpremultiply(Pixels& pixels);

Pixels decodeJpegXr(ByteView file);

}
