#pragma once

#include "platform/render/Corner.h"
#include "platform/render/DrawList.h"

namespace quarrow::inline platform {

class NineSlice;

/// A part of a surface, and how to lay it on a quad.
struct Swatch {
    std::shared_ptr<Surface> surface;
    /// In the surface's pixels.
    Rect area;
    Smoothing smoothing = Smoothing::Bilinear;
    /// Moves the corners of an upright quad to whole pixels.
    bool snapped = false;
    /// The part of the quad that the swatch covers, as fractions; the rest stays empty.
    std::optional<Rect> coverage = std::nullopt;
};

/// Records quads into a DrawList under the transform, opacity and clip that a display object inherits. It is a cheap
/// value: an object copies its parent's painter and narrows the copy.
class Painter {
public:
    /// `visible` is the part of the target that is worth drawing.
    Painter(DrawList& list, const PixelRect& visible, const Matrix& matrix = {})
        : _list(&list), _matrix(matrix), _visible(visible) {}

    /// From the current object's space to pixels.
    const Matrix& matrix() const { return _matrix; }
    const PixelRect& visible() const { return _visible; }
    /// Pixels to a unit, along each of the object's axes.
    Point pixelScale() const;
    /// Whether the object's axes run along the rows and columns of pixels.
    bool isUpright() const { return _matrix.b == 0 && _matrix.c == 0; }
    /// Whether what is drawn serves as a mask, where the opacity of objects and plain fills does not count.
    bool isMasking() const { return _masking; }

    void transform(const Matrix& inner) { _matrix = inner.then(_matrix); }
    void fade(double alpha) { _alpha *= _masking ? 1 : alpha; }
    void recolor(const ColorTransform& transform);
    void blendAdditively() { _additive = true; }
    void beginMask() { _masking = true; }
    /// Under a rotation the clip is the upright box around the rectangle.
    void clip(const Rect& rect);
    const NineSlice* slicing() const { return _slicing; }
    /// `slicing` must outlive the painter.
    void slice(const NineSlice& slicing) { _slicing = &slicing; }
    /// The same painter, taking pixels for its units.
    Painter inPixels() const;

    void fill(const Corners& corners) const;
    void draw(const Corners& corners, const Swatch& swatch) const;

private:
    QuadVertices place(const Corners& corners) const;
    void emit(const BatchState& state, const QuadVertices& quad) const;

    DrawList* _list;
    Matrix _matrix;
    PixelRect _visible;
    double _alpha = 1;
    std::optional<ColorTransform> _colorTransform;
    std::optional<PixelRect> _clip;
    const NineSlice* _slicing = nullptr;
    bool _additive = false;
    bool _masking = false;
};

}
