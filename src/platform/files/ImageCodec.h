#pragma once

#include "platform/core/Pixels.h"
#include "platform/files/Bytes.h"

// These touch nothing but their arguments, so workers may call them.
namespace quarrow::inline platform {

/// Decodes a PNG, JPEG, JPEG XR or .atf file, which it tells apart by their first bytes. Throws FormatError.
Pixels decodeImage(ByteView file);

Bytes encodePng(const Pixels& pixels);
Bytes encodeAtf(const Pixels& pixels);

}
