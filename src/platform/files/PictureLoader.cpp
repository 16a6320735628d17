/*
 * Hands a file's bytes to a worker for decoding, then stores the pixels and completes, or fails
 * with the decoder's message.
 */
#include "platform/files/PictureLoader.h"

#include "platform/core/Workers.h"
#include "platform/files/ImageCodec.h"

namespace quarrow::inline platform {
namespace {

struct Decoded {
    Pixels pixels;
    std::string error;
};

Decoded tryDecoding(ByteView file) {
    try {
        return {.pixels = decodeImage(file)};
    } catch (const FormatError& error) {
        // Only a FormatError becomes a message; anything else, such as std::bad_alloc, passes
        // through.
        return {.error = error.what()};
    }
}

}

void PictureLoader::loadBytes(Bytes file) {
    restart("");
    received(std::move(file));
}

void PictureLoader::dispose() {
    _pixels = {};
    UrlLoader::dispose();
}

void PictureLoader::received(Bytes bytes) {
    const auto decoded = whileLoading<Decoded>([this](Decoded result) {
        _pixels = std::move(result.pixels);
        result.error.empty() ? complete() : fail(result.error);
    });
    // The job owns the bytes and does not touch this loader.
    Workers::instance().run([file = std::move(bytes)] { return tryDecoding(file); }, decoded);
}

}
