#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace quarrow::inline platform {

/// A vector drawing without children. It is hit where it is filled or stroked, at any opacity.
class Shape : public DisplayObject {
public:
    Shape() = default;

    Graphics& graphics() { return _graphics; }

protected:
    std::optional<Rect> contentBounds() const override { return _graphics.bounds(); }
    bool contentContains(Point local) const override { return _graphics.contains(local); }
    void paintContent(const Painter& painter) override { _graphics.paint(painter); }

private:
    Graphics _graphics;
};

}
