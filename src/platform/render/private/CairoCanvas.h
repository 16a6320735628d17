#pragma once

#include "platform/core/Pixels.h"

#include <cairo.h>

#include <memory>

namespace quarrow::inline platform {

/// A transparent picture in memory with a Cairo context that draws on it.
class CairoCanvas {
public:
    CairoCanvas(int width, int height);

    cairo_t* context() const { return _context.get(); }
    Pixels pixels() const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> _surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _context;
};

}
