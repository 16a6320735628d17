#include "platform/render/private/CairoCanvas.h"

#include "platform/render/Color.h"

#include <cstring>
#include <new>

namespace quarrow::inline platform {

CairoCanvas::CairoCanvas(int width, int height)
    : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), _context(cairo_create(_surface.get())) {
    if (cairo_surface_status(_surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::bad_alloc();
    }
}

Pixels CairoCanvas::pixels() const {
    cairo_surface_t* surface = _surface.get();
    cairo_surface_flush(surface);
    Pixels pixels = Pixels::blank(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));

    // Rows of four-byte pixels have no padding, so the two pictures differ only in the order of the channels.
    const unsigned char* source = cairo_image_surface_get_data(surface);
    for (std::size_t offset = 0; offset < pixels.rgba.size(); offset += Pixels::BYTES_PER_PIXEL) {
        Argb color = 0;
        std::memcpy(&color, source + offset, sizeof color);
        const std::array channels{std::uint8_t(redOf(color)), std::uint8_t(greenOf(color)), std::uint8_t(blueOf(color)),
                                  std::uint8_t(alphaOf(color))};
        std::memcpy(&pixels.rgba[offset], channels.data(), channels.size());
    }
    return pixels;
}

}

#ifdef __SANITIZE_ADDRESS__
// Fontconfig, which Cairo brings in, links its patterns by offsets that the leak checker cannot follow. D-Bus, which
// the windowing library opens in a desktop session, keeps a buffer of its own connection until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The leak checker walks the thread-local blocks of loaded libraries, and on some systems the graphics driver's block
// has a bogus address that makes it crash at exit. Not following calls that allocate those blocks avoids that.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
