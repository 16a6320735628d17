#pragma once

#include "platform/display/VectorFigure.h"
#include "platform/render/RasterCache.h"

namespace quarrow::inline platform {

/// The vector drawing of a Shape or a Sprite. Everything drawn within one fill is filled by the even-odd rule, so a
/// figure inside another is a hole. Calls chain: `graphics().beginFill(0xFFFFFF).drawRect({0, 0, 80, 20}).endFill()`.
class Graphics {
public:
    Graphics& beginFill(Rgb color, double alpha = 1);
    Graphics& beginGradientFill(LinearGradient gradient);
    Graphics& endFill();

    /// Strokes what is drawn from now on, with round caps and joins.
    Graphics& lineStyle(double thickness, Rgb color = 0, double alpha = 1);
    Graphics& noLine();

    Graphics& moveTo(double x, double y);
    Graphics& lineTo(double x, double y);
    /// A quadratic curve.
    Graphics& curveTo(double controlX, double controlY, double x, double y);

    Graphics& drawRect(const Rect& rect);
    /// The corners are quarters of an ellipse of that width and height.
    Graphics& drawRoundRect(const Rect& rect, double ellipseWidth, double ellipseHeight);
    Graphics& drawEllipse(const Rect& box);
    Graphics& drawCircle(Point center, double radius);

    /// Forgets the drawing, the fill and the line style.
    Graphics& clear();

    /// With the thickness of the lines; none while nothing is drawn.
    std::optional<Rect> bounds() const { return _bounds; }
    bool contains(Point point) const;
    void paint(const Painter& painter);

private:
    Graphics& beginFigure(VectorFigure::Fill fill);
    /// When all that is drawn is one plain rectangle with holes in it.
    std::optional<VectorFigure::FramedHoles> soleFramedHoles() const;
    Graphics& add(const PathSegment& segment);
    void include(Point point);

    std::vector<VectorFigure> _figures;
    std::optional<LineStyle> _line;
    Point _pen;
    std::optional<Rect> _bounds;
    RasterCache _raster;
    bool _rasterisedAsMask = false;
};

}
