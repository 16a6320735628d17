/*
 * Decodes a JPEG XR file in memory into premultiplied RGBA pixels with jxrlib. The file is copied
 * into a padded buffer that the library's stream reads, its header is checked against the real
 * file size and the accepted pixel formats, and the picture is decoded straight into the result.
 * The rows are then widened and reordered in place, and premultiplied unless the file already was.
 * Failures are thrown as FormatError, and the handles release the library's objects on the way
 * out.
 */
#include "platform/core/Handle.h"
#include "platform/files/private/PixelFormats.h"

#include <algorithm>

// Last, because it defines macros with everyday names.
#define __ANSI__
#define DISABLE_PERF_MEASUREMENT
#include <JXRGlue.h>
#undef min
#undef max

namespace quarrow::inline platform {
namespace {

constexpr U8 DECODE_IMAGE_AND_ALPHA = 2;
/// The decoder reads ahead in whole packets, also beyond the end of the file.
constexpr std::size_t READ_AHEAD = 16384;

void closeStream(WMPStream* stream) {
    // Close() wants the address of a pointer; it gets that of the parameter, a copy, so the
    // Handle's own pointer is left alone.
    stream->Close(&stream);
}

void releaseDecoder(PKImageDecode* decoder) {
    decoder->Release(&decoder);
}

void check(ERR result) {
    if (Failed(result)) {
        throw FormatError("the JPEG XR picture is damaged");
    }
}

/// The library decodes what is missing from a file as noise rather than failing.
void checkComplete(const PKImageDecode& decoder, std::size_t fileSize) {
    const WmpDEMisc& planes = decoder.WMP.wmiDEMisc;
    // Widened before adding, because a sum of 32-bit values could wrap: 4294967000 + 1000 would
    // become 704 and pass for a short file.
    if (std::size_t{planes.uImageOffset} + planes.uImageByteCount > fileSize || planes.uAlphaOffset > fileSize ||
        planes.uAlphaByteCount > fileSize) {
        throw FormatError("the JPEG XR picture is cut short");
    }
}

PKPixelInfo pixelInfoOf(const PKImageDecode& decoder) {
    PKPixelInfo info{};
    info.pGUIDPixFmt = &decoder.guidPixFormat;
    check(PixelFormatLookup(&info, LOOKUP_FORWARD));
    // This also bounds the pixel size to 3 or 4 bytes, on which the conversion in place relies.
    if (info.cfColorFormat != CF_RGB || info.bdBitDepth != BD_8 || (info.cbitUnit != 24 && info.cbitUnit != 32)) {
        throw FormatError("the JPEG XR picture is not 8-bit RGB");
    }
    return info;
}

/// Rearranges each row where it is, from the right, because three-byte pixels grow.
void convertToRgba(Pixels& pixels, const PKPixelInfo& info) {
    const std::size_t step = info.cbitUnit / 8;
    // Red and blue are 2 apart with green between them, so 2 - red is the place of blue in either
    // order.
    const std::size_t red = info.grBit & PK_pixfmtBGR ? 2 : 0;
    const bool hasAlpha = info.grBit & PK_pixfmtHasAlpha;
    for (int y = 0; y < pixels.height; ++y) {
        std::uint8_t* row = &pixels.rgba[pixels.offsetOf(0, y)];
        // With two 3-byte pixels, x = 1 moves bytes 3-5 to 4-7, then x = 0 widens bytes 0-2 to
        // 0-3. From the left, the first write would destroy byte 3, which the second pixel still
        // needs.
        for (std::size_t x = static_cast<std::size_t>(pixels.width); x-- > 0;) {
            const std::uint8_t* from = row + x * step;
            // Collected in a copy first, since source and target overlap.
            const std::uint8_t pixel[]{from[red], from[1], from[2 - red], hasAlpha ? from[3] : std::uint8_t{255}};
            std::ranges::copy(pixel, row + x * Pixels::BYTES_PER_PIXEL);
        }
    }
}

}

Pixels decodeJpegXr(ByteView file) {
    Bytes padded(file.size() + READ_AHEAD);
    std::ranges::copy(file, padded.begin());
    WMPStream* newStream = nullptr;
    check(CreateWS_Memory(&newStream, padded.data(), padded.size()));
    // The order of declaration matters: the decoder is released first, then the stream that it
    // reads, then the buffer beneath.
    const Handle<WMPStream, closeStream> stream(newStream);
    PKImageDecode* newDecoder = nullptr;
    check(PKImageDecode_Create_WMP(&newDecoder));
    const Handle<PKImageDecode, releaseDecoder> decoder(newDecoder);

    check(decoder->Initialize(decoder.get(), stream.get()));
    // Measured against the file itself, since the padding would pass for picture data.
    checkComplete(*decoder, file.size());
    const PKPixelInfo info = pixelInfoOf(*decoder);
    decoder->WMP.wmiSCP.uAlphaMode = info.grBit & PK_pixfmtHasAlpha ? DECODE_IMAGE_AND_ALPHA : 0;

    Pixels pixels = claimedPixels(decoder->uWidth, decoder->uHeight);
    const PKRect whole{0, 0, pixels.width, pixels.height};
    // The stride is that of a finished RGBA row, so each decoded row already starts in its final
    // place; 3-byte pixels leave the last quarter of it free.
    check(decoder->Copy(decoder.get(), &whole, pixels.rgba.data(), static_cast<U32>(pixels.offsetOf(0, 1))));
    convertToRgba(pixels, info);
    if (!(info.grBit & PK_pixfmtPreMul)) {
        premultiply(pixels);
    }
    return pixels;
}

}
