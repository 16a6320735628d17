#pragma once

#include "platform/files/Bytes.h"

// Unpacking throws FormatError for data that is damaged or cut short.
namespace quarrow::inline platform {

Bytes zlibCompress(ByteView data);
Bytes zlibDecompress(ByteView packed);

Bytes zstdCompress(ByteView data, int level = 3);
/// Unpacks one frame, which must fill `target` exactly.
void zstdDecompress(ByteView packed, std::span<std::uint8_t> target);

}
