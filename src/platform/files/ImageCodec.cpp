#include "platform/files/ImageCodec.h"

#include "platform/core/Handle.h"
#include "platform/files/ByteStream.h"
#include "platform/files/Compression.h"
#include "platform/files/private/PixelFormats.h"

#include <SDL_image.h>

#include <array>
#include <new>
#include <string_view>

namespace quarrow::inline platform {
namespace {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

constexpr std::string_view ATF_MAGIC = "QATF";
constexpr std::uint32_t ATF_VERSION = 1;
/// More than a PNG adds to the bytes of its pixels and rows, even when they do not compress at all.
constexpr std::size_t PNG_OVERHEAD = 4096;
/// What the library says when it could not have the memory that it asked for.
constexpr std::string_view OUT_OF_MEMORY = "Out of memory";

Pixels decodeAtf(ByteView file) {
    ByteReader reader(file, std::endian::little);
    reader.seek(ATF_MAGIC.size());
    if (reader.read<std::uint32_t>() != ATF_VERSION) {
        throw FormatError("the texture has an unknown version");
    }
    const auto width = reader.read<std::uint32_t>();
    Pixels pixels = claimedPixels(width, reader.read<std::uint32_t>());
    zstdDecompress(reader.readBytes(reader.remaining()), pixels.rgba);
    return pixels;
}

Surface surfaceOver(Pixels& pixels) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), pixels.width, pixels.height, 32,
                                                      static_cast<int>(pixels.offsetOf(0, 1)), SDL_PIXELFORMAT_RGBA32));
}

/// A picture that no memory can be had for, not even for the library's reader of its bytes, is not damaged.
[[noreturn]] void failed(const char* what) {
    if (std::string_view(SDL_GetError()) == OUT_OF_MEMORY) {
        throw std::bad_alloc();
    }
    throw FormatError(what + std::string(SDL_GetError()));
}

Pixels decodeWithSdl(ByteView file) {
    // Done once, because the library's own set-up on first use is not safe on several workers at a time.
    [[maybe_unused]] static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_RWops* const source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!source) {
        failed("the picture cannot be read: ");
    }
    const Surface decoded(IMG_Load_RW(source, SDL_TRUE));
    if (!decoded) {
        failed("the picture is damaged: ");
    }
    Pixels pixels = claimedPixels(decoded->w, decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(pixels).get(), nullptr) != 0) {
        throw FormatError(std::string("the picture cannot be converted: ") + SDL_GetError());
    }
    premultiply(pixels);
    return pixels;
}

struct Decoder {
    std::string_view magic;
    Pixels (*decode)(ByteView file);
};

constexpr std::array<Decoder, 4> DECODERS{{
    {ATF_MAGIC, decodeAtf},
    {"II\xBC", decodeJpegXr},
    {"\x89PNG", decodeWithSdl},
    {"\xFF\xD8\xFF", decodeWithSdl},
}};

}

Pixels decodeImage(ByteView file) {
    for (const auto& [magic, decode] : DECODERS) {
        if (asText(file).starts_with(magic)) {
            return decode(file);
        }
    }
    throw FormatError("the file is not a picture");
}

Bytes encodePng(const Pixels& pixels) {
    Pixels straight = pixels;
    unpremultiply(straight);
    Bytes file(2 * straight.rgba.size() + PNG_OVERHEAD);
    const Surface surface = surfaceOver(straight);
    const Handle<SDL_RWops, SDL_RWclose> output(SDL_RWFromMem(file.data(), static_cast<int>(file.size())));
    if (pixels.empty() || !surface || IMG_SavePNG_RW(surface.get(), output.get(), SDL_FALSE) != 0) {
        throw FormatError("the picture cannot be written as a PNG");
    }
    file.resize(static_cast<std::size_t>(SDL_RWtell(output.get())));
    return file;
}

Bytes encodeAtf(const Pixels& pixels) {
    ByteWriter writer(std::endian::little);
    writer.writeBytes(asBytes(ATF_MAGIC));
    writer.write<std::uint32_t>(ATF_VERSION);
    writer.write<std::uint32_t>(pixels.width);
    writer.write<std::uint32_t>(pixels.height);
    writer.writeBytes(zstdCompress(pixels.rgba));
    return writer.take();
}

}
