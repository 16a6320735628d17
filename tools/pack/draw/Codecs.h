#pragma once

#include "pack/draw/Image.h"

namespace quarrow::pack {

/// The texture container of docs/formats.md, which is also how pictures travel between recipes.
Bytes encodeAtf(const Image& image);
Image decodeAtf(std::string_view bytes);

Bytes encodePng(const Image& image);

/// Lossless JPEG XR with straight alpha.
Bytes encodeJxr(const Image& image);

Bytes compressZlib(std::string_view bytes);

}
