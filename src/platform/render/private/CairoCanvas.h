#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Pixels.h"

#include <cairo.h>

namespace quarrow::inline platform {

/// A transparent picture in memory with a Cairo context that draws on it.
class CairoCanvas {
public:
    CairoCanvas(int width, int height);

    cairo_t* context() const { return _context.get(); }
    Pixels pixels() const;

private:
    Handle<cairo_surface_t, cairo_surface_destroy> _surface;
    Handle<cairo_t, cairo_destroy> _context;
};

}
