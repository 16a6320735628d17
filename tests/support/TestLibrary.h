#pragma once

#include "platform/files/ByteStream.h"
#include "platform/library/AssetLibrary.h"

namespace quarrow::inline tests {

/// An asset library file with this description; see docs/formats.md.
inline Bytes libraryFile(std::string_view description, ByteView data = {}) {
    ByteWriter file(std::endian::little);
    file.writeBytes(asBytes("QLIB"));
    file.write<std::uint32_t>(1);
    file.write<std::uint32_t>(std::ssize(description));
    file.writeBytes(asBytes(description));
    file.writeBytes(data);
    return file.take();
}

/// A library of symbols made of shapes, texts and each other. `symbols` is what stands between the braces of that
/// field.
inline Ref<AssetLibrary> libraryOfSymbols(const std::string& symbols) {
    return make<AssetLibrary>(libraryFile(R"({"symbols": {)" + symbols + "}}"));
}

}
