/*
 * Packs and unpacks whole buffers with zlib and zstd. Packing reserves the library's worst-case
 * size and then shrinks to what was used. Unpacking zlib grows its output step by step, while zstd
 * fills a buffer that the caller has sized.
 */
#include "platform/files/Compression.h"

#include "platform/core/Handle.h"

#define ZLIB_CONST
#include <zlib.h>
#include <zstd.h>

#include <string>

namespace quarrow::inline platform {
namespace {

constexpr uInt INFLATE_STEP = 64 * 1024;

std::size_t checkedZstd(std::size_t result) {
    if (ZSTD_isError(result)) {
        throw FormatError(std::string("bad zstd data: ") + ZSTD_getErrorName(result));
    }
    return result;
}

}

Bytes zlibCompress(ByteView data) {
    uLongf size = compressBound(data.size());
    Bytes packed(size);
    if (compress2(packed.data(), &size, data.data(), data.size(), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::bad_alloc();
    }
    packed.resize(size);
    return packed;
}

Bytes zlibDecompress(ByteView packed) {
    z_stream stream{};
    stream.next_in = packed.data();
    stream.avail_in = static_cast<uInt>(packed.size());
    // A failed set-up skips the loop and is reported by the check after it.
    int status = inflateInit(&stream);
    const Handle<z_stream, inflateEnd> release(&stream);

    Bytes data;
    while (status == Z_OK) {
        // Resizing may move the buffer, so the output pointer is set anew each round from
        // total_out, the bytes produced so far.
        data.resize(stream.total_out + INFLATE_STEP);
        stream.next_out = data.data() + stream.total_out;
        stream.avail_out = INFLATE_STEP;
        // Input that is cut short ends in Z_BUF_ERROR once no progress is possible, which leaves
        // the loop and throws.
        status = inflate(&stream, Z_NO_FLUSH);
    }
    if (status != Z_STREAM_END) {
        throw FormatError(std::string("bad zlib data: ") + zError(status));
    }
    data.resize(stream.total_out);
    return data;
}

Bytes zstdCompress(ByteView data, int level) {
    Bytes packed(ZSTD_compressBound(data.size()));
    packed.resize(checkedZstd(ZSTD_compress(packed.data(), packed.size(), data.data(), data.size(), level)));
    return packed;
}

void zstdDecompress(ByteView packed, std::span<std::uint8_t> target) {
    // A frame too big for the target is an error from the library; one too small shows only in the
    // returned size.
    if (checkedZstd(ZSTD_decompress(target.data(), target.size(), packed.data(), packed.size())) != target.size()) {
        throw FormatError("bad zstd data: shorter than announced");
    }
}

}
