#pragma once

#include "platform/render/Color.h"
#include "platform/render/DrawModes.h"
#include "platform/render/InkMap.h"
#include "platform/render/PixelRect.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace quarrow::inline platform {

class Surface;

/// A corner of a quad as the GPU takes it: pixels, texture coordinates from 0 to 1, premultiplied RGBA.
struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    std::array<std::uint8_t, 4> color{};
};

/// Drawn as the triangles (0, 1, 2) and (1, 3, 2).
using QuadVertices = std::array<Vertex, 4>;

/// Everything that consecutive quads must share to be drawn by one call.
struct BatchState {
    /// None for plain colour.
    std::shared_ptr<Surface> surface;
    Smoothing smoothing = Smoothing::None;
    bool additive = false;
    std::optional<PixelRect> clip;
    std::optional<ColorTransform> colorTransform;

    bool operator==(const BatchState&) const = default;
};

struct Batch {
    BatchState state;
    std::size_t firstQuad = 0;
    std::size_t quadCount = 0;
    /// Whether every corner is fully opaque.
    bool solid = true;
};

/// Where a quad lands, with a fingerprint of how it looks.
struct QuadTrace {
    std::uint64_t fingerprint = 0;
    PixelRect area;
    /// Of a quad that shows a picture upright whose ink is mapped, the map and the quad's place: it can change only the
    /// parts of its area that the picture's ink reaches. None when it may change any part of it.
    std::shared_ptr<const InkMap> ink;
    UprightPlacement placement;

    /// Adds to the damage what the quad can change, drawn or not.
    void addReach(Damage& damage) const;
};

/// A drawing as plain data: quads in pixels, back to front, in batches. Making one needs no graphics context.
class DrawList {
public:
    /// Appends a quad, to the last batch if its state is the same.
    void add(const BatchState& state, const QuadVertices& quad);
    void append(const DrawList& other);
    void clear();

    bool isEmpty() const { return _quads.empty(); }
    std::span<const Batch> batches() const { return _batches; }
    std::span<const QuadVertices> quads() const { return _quads; }

    /// One trace for each quad, in order, with the ink of their pictures.
    std::vector<QuadTrace> traces() const;
    /// The area of the whole drawing.
    PixelRect area() const;
    /// A fingerprint of the quads that reach into the area, in order: only they can change what it shows.
    std::uint64_t fingerprintWithin(const PixelRect& area) const;

private:
    template <class Visit>
    void forEachTrace(Visit visit) const;

    std::vector<Batch> _batches;
    std::vector<QuadVertices> _quads;
};

}
