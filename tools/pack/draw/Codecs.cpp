/*
 * Compresses an Image into byte strings of several formats and reads one of them back. The texture
 * container keeps the premultiplied pixels as they are, so decodeAtf restores what encodeAtf was
 * given. PNG and JPEG XR are written with straight alpha, so both encoders first pass a copy of
 * the pixels through straightRgba. Library failures are turned into exceptions.
 */
#include "pack/draw/Codecs.h"

#include <algorithm>
#include <zlib.h>
#include <zstd.h>

// Last, because it defines macros with everyday names.
#include <JXRGlue.h>
#undef min
#undef max

namespace quarrow::pack {
namespace {

constexpr std::string_view ATF_MAGIC = "QATF";
// The four magic bytes and three fields of four bytes: a constant 1, the width at offset 8 and the
// height at offset 12.
constexpr std::size_t ATF_HEADER_SIZE = 16;
constexpr int ZSTD_LEVEL = 6;

std::vector<std::uint8_t> straightRgba(const Image& image) {
    std::vector<std::uint8_t> pixels = image.pixels;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const int alpha = pixels[i + 3];
        // Alpha 0 would divide by zero and alpha 255 changes nothing, so such pixels keep their
        // bytes.
        for (std::size_t channel = i; alpha != 0 && alpha != 255 && channel < i + 3; ++channel) {
            // Adding half of alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
            // 128. The cap matters where a channel exceeds its alpha, which would overflow a byte.
            pixels[channel] = static_cast<std::uint8_t>(std::min(255, (pixels[channel] * 255 + alpha / 2) / alpha));
        }
    }
    return pixels;
}

void appendPngChunk(Bytes& png, const char* type, const Bytes& data) {
    // The checksum covers the type and the data, while the length written before them counts the
    // data alone.
    const Bytes body = type + data;
    appendBigEndian(png, static_cast<std::uint32_t>(data.size()), 4);
    png += body;
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    appendBigEndian(png, static_cast<std::uint32_t>(checksum), 4);
}

void checkJxr(ERR status) {
    if (Failed(status)) {
        throw std::runtime_error("the JPEG XR encoder failed with code " + std::to_string(status));
    }
}

}

Bytes encodeAtf(const Image& image) {
    Bytes atf(ATF_MAGIC);
    for (const int field : {1, image.width, image.height}) {
        appendU32(atf, static_cast<std::size_t>(field));
    }
    const std::size_t room = ZSTD_compressBound(image.pixels.size());
    // Room for the worst case lets zstd write straight behind the header; the unused tail is cut
    // off at the end.
    atf.resize(ATF_HEADER_SIZE + room);
    const auto size = ZSTD_compress(&atf[ATF_HEADER_SIZE], room, image.pixels.data(), image.pixels.size(), ZSTD_LEVEL);
    if (ZSTD_isError(size)) {
        throw std::runtime_error(ZSTD_getErrorName(size));
    }
    return atf.substr(0, ATF_HEADER_SIZE + size);
}

Image decodeAtf(std::string_view bytes) {
    if (!bytes.starts_with(ATF_MAGIC)) {
        throw std::runtime_error("not a texture");
    }
    Image image(static_cast<int>(readU32(bytes, 8)), static_cast<int>(readU32(bytes, 12)));
    bytes.remove_prefix(ATF_HEADER_SIZE);
    // On failure zstd returns an error code, a huge number that cannot equal the pixel count, so
    // one comparison catches both corrupt data and a wrong length.
    if (ZSTD_decompress(image.pixels.data(), image.pixels.size(), bytes.data(), bytes.size()) != image.pixels.size()) {
        throw std::runtime_error("a damaged texture");
    }
    return image;
}

Bytes encodePng(const Image& image) {
    constexpr char FILTER_UP = 2;
    const auto pixels = straightRgba(image);
    const std::size_t stride = std::size_t{4} * image.width;
    Bytes rows;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // PNG wants a filter type in front of each row, so the rows hold one byte more than the
        // stride.
        if (i % stride == 0) {
            rows += FILTER_UP;
        }
        // The difference from the byte above wraps modulo 256, and the reader's addition wraps
        // back: 10 below 250 is stored as 16. The first row has nothing above it and subtracts 0.
        rows += static_cast<char>(pixels[i] - (i < stride ? 0 : pixels[i - stride]));
    }

    Bytes header;
    appendBigEndian(header, static_cast<std::uint32_t>(image.width), 4);
    appendBigEndian(header, static_cast<std::uint32_t>(image.height), 4);
    header += {8, 6, 0, 0, 0}; // Eight bits a channel, RGBA, and the only compression, filtering and order there are.

    Bytes png = "\x89PNG\r\n\x1a\n";
    appendPngChunk(png, "IHDR", header);
    appendPngChunk(png, "IDAT", compressZlib(rows));
    appendPngChunk(png, "IEND", {});
    return png;
}

Bytes encodeJxr(const Image& image) {
    auto pixels = straightRgba(image);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // The encoder is told below that the pixels are BGRA, so red and blue change places.
        std::swap(pixels[i], pixels[i + 2]);
    }

    CWMIStrCodecParam settings{};
    settings.cfColorFormat = YUV_444;
    settings.bdBitDepth = BD_LONG;
    settings.bfBitstreamFormat = SPATIAL;
    settings.olOverlap = OL_NONE;
    settings.sbSubband = SB_ALL;
    settings.uAlphaMode = 2; // A plane of its own.
    // Index 1 is the finest quantiser; a higher one would lose detail.
    settings.uiDefaultQPIndex = settings.uiDefaultQPIndexAlpha = 1;

    // The memory stream writes into this fixed buffer and cannot enlarge it, so the room must be
    // there beforehand. Declared before the encoder, the buffer also outlives it.
    Bytes jxr(2 * pixels.size() + 65536, '\0');
    WMPStream* stream = nullptr;
    PKImageEncode* created = nullptr;
    checkJxr(PKImageEncode_Create_WMP(&created));
    checkJxr(CreateWS_Memory(&stream, jxr.data(), jxr.size()));
    checkJxr(created->Initialize(created, stream, &settings, sizeof settings));
    const auto release = [](PKImageEncode* done) { done->Release(&done); }; // Closes the stream too.
    const std::unique_ptr<PKImageEncode, decltype(release)> encoder(created);

    // The separate alpha plane has parameters of its own, which must be set after Initialize and
    // before the pixels are written.
    encoder->WMP.wmiSCP_Alpha.uiDefaultQPIndex = 1;
    checkJxr(encoder->SetPixelFormat(created, GUID_PKPixelFormat32bppBGRA));
    checkJxr(encoder->SetSize(created, image.width, image.height));
    checkJxr(encoder->SetResolution(created, 96, 96));
    checkJxr(encoder->WritePixels(created, image.height, pixels.data(), 4 * image.width));
    // The alpha plane comes last, so its offset plus its length is the end of the file; what
    // follows is unused buffer.
    return jxr.substr(0, static_cast<std::size_t>(encoder->WMP.nOffAlpha + encoder->WMP.nCbAlpha));
}

Bytes compressZlib(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    Bytes out(size, '\0');
    const auto* in = reinterpret_cast<const Bytef*>(bytes.data());
    // The size goes in as the capacity and comes out as the length written, which the return below
    // relies on.
    if (compress(reinterpret_cast<Bytef*>(out.data()), &size, in, bytes.size()) != Z_OK) {
        throw std::runtime_error("zlib compression failed");
    }
    return out.substr(0, size);
}

}
