/*
 * Wraps elements in an SVG document, lets librsvg draw it through cairo directly into an Image's
 * pixels, and then reorders each pixel's bytes. The GLib and cairo objects are held by Owned, so
 * they are released on errors as well.
 */
#include "pack/draw/Svg.h"

#include <algorithm>
#include <cstring>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace quarrow::pack {
namespace {

template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;

// Takes over the error and frees it once its message has been copied into the exception.
[[noreturn]] void fail(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(fmt::format("cannot draw: {}", error->message));
}

}

Image renderSvg(const std::string& elements, int width, int height) {
    // The root sets defaults that elements inherit. Filters would otherwise work in linear RGB,
    // which gives blurs and shadows other tones.
    const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                                        R"(xmlns:xlink="http://www.w3.org/1999/xlink" stroke-linecap="round" )"
                                        R"(stroke-linejoin="round" color-interpolation-filters="sRGB">{}</svg>)",
                                        width, height, elements);
    GError* error = nullptr;
    // The stream reads the string's memory without copying it, so the string must outlive the
    // stream.
    const Owned<GInputStream, g_object_unref> input(
        g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), {}));
    // The flag lifts the XML parser's limits, which large drawings could exceed.
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_stream_sync(input.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
    if (!document) {
        fail(error);
    }

    Image image(width, height);
    {
        // Cairo borrows the pixels, and the inner scope ends its use of them before they are
        // rearranged.
        const Owned<cairo_surface_t, cairo_surface_destroy> surface(
            cairo_image_surface_create_for_data(image.pixels.data(), CAIRO_FORMAT_ARGB32, width, height, 4 * width));
        const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        if (!rsvg_handle_render_document(document.get(), context.get(), &viewport, &error)) {
            fail(error);
        }
        cairo_surface_flush(surface.get());
    }
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        std::uint32_t argb = 0;
        // Cairo stores a pixel as one number in the machine's byte order, so shifts work on any
        // machine: 0x80402010 becomes 40 20 10 80 in hexadecimal. Both sides are premultiplied.
        std::memcpy(&argb, &image.pixels[i], 4);
        for (std::size_t channel = 0; const int shift : {16, 8, 0, 24}) {
            image.pixels[i + channel++] = static_cast<std::uint8_t>(argb >> shift);
        }
    }
    return image;
}

// Enough for text and double-quoted attributes; a single quote stays as it is, so the result does
// not suit single-quoted ones.
std::string escapeXml(std::string_view text) {
    std::string out;
    for (const char character : text) {
        switch (character) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += character;
        }
    }
    return out;
}

}
