#pragma once

#include "platform/core/Geometry.h"

#include <functional>
#include <memory>

struct _cairo;

namespace quarrow::inline platform {

class Painter;
class Surface;

/// Shows vector content as a picture that is rasterised at the window's scale, and again only when the content or
/// the scale changes. While the scale is in motion, the picture in hand is stretched for as long as it looks right.
class RasterCache {
public:
    /// Draws in the object's own units.
    using Drawing = std::function<void(_cairo* context)>;

    /// `bounds` must hold all that `drawing` draws. `drawing` is not kept, and is called only when it is needed. False
    /// when nothing of it is in sight.
    bool paint(const Painter& painter, const Rect& bounds, const Drawing& drawing);

    /// What the picture painted last covers, in the object's units: at least the bounds, out to whole pixels.
    const Rect& covered() const { return _covered; }

    /// To be called whenever the content changes.
    void invalidate() { _surface.reset(); }

private:
    void rasterise(const Rect& bounds, Point scale, const Drawing& drawing);

    std::shared_ptr<Surface> _surface;
    Rect _bounds;
    /// What the picture covers, in the object's units.
    Rect _covered;
    Point _scale;
    Point _lastWanted;
};

}
