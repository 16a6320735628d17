#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/Color.h"

#include <optional>
#include <variant>
#include <vector>

struct _cairo;

namespace quarrow::inline platform {

struct GradientStop {
    /// From 0 to 1.
    double position = 0;
    Rgb color = 0;
    double alpha = 1;
};

/// Colours that run from one point to another; beyond them the end colours go on.
struct LinearGradient {
    Point from;
    Point to;
    std::vector<GradientStop> stops;
};

struct LineStyle {
    double thickness = 1;
    Argb color = 0;

    bool operator==(const LineStyle&) const = default;
};

struct PathSegment {
    enum class Kind { Move, Line, Curve };

    Kind kind = Kind::Move;
    Point end;
    Point control1 = {};
    Point control2 = {};
};

/// One fill of a Graphics, or a stretch without one, with the lines that were drawn meanwhile and lie over it.
class VectorFigure {
public:
    using Fill = std::variant<std::monostate, Argb, LinearGradient>;

    struct PlainRectangle {
        Rect rect;
        Argb color;
    };

    /// A plain rectangle with holes cut in it: only the holes' box needs a picture.
    struct FramedHoles {
        PlainRectangle frame;
        Rect holes;
    };

    explicit VectorFigure(Fill fill) : _fill(std::move(fill)) {}

    /// Adds a segment that begins at `start`.
    void add(Point start, const PathSegment& segment, const std::optional<LineStyle>& line);
    /// The next segment begins a new outline.
    void liftPen() { _penDown = false; }

    bool isFilled() const { return !std::holds_alternative<std::monostate>(_fill); }
    bool isEmpty() const { return _outline.empty() && _strokes.empty(); }
    /// The figure as one upright rectangle of one colour, if that is all it is.
    std::optional<PlainRectangle> plainRectangle() const;
    /// The figure as such a rectangle with holes, all of them inside it, if that is what it is.
    std::optional<FramedHoles> framedHoles() const;

    /// As a mask, plain colours are drawn opaque.
    void draw(_cairo* context, bool asMask) const;
    bool contains(_cairo* context, Point point) const;

private:
    using Path = std::vector<PathSegment>;

    /// The outline's first outline as a plain rectangle.
    std::optional<PlainRectangle> leadingRectangle() const;

    struct Stroke {
        LineStyle style;
        Path path;
    };

    Fill _fill;
    Path _outline;
    std::vector<Stroke> _strokes;
    bool _penDown = false;
};

}
