#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/core/Pixels.h"
#include "platform/render/Color.h"
#include "platform/render/DrawModes.h"

#include <functional>
#include <memory>
#include <optional>

namespace quarrow::inline platform {

class DisplayObject;
class Filter;
class Painter;
class Surface;
struct Recipe;

struct DrawOptions {
    ColorTransform colorTransform = {};
    BlendMode blendMode = BlendMode::Normal;
    /// In the bitmap's pixels.
    std::optional<Rect> clip = std::nullopt;
    /// For drawing a bitmap; images have their own.
    Smoothing smoothing = Smoothing::Bilinear;
};

/// Pixel data that can be drawn on, read and edited; an Image shows it. Copies share their pixels until one changes,
/// and drawings are only noted down until the result is shown or read.
class Bitmap : public Object {
public:
    /// The longest side that a bitmap may have, in pixels.
    static constexpr int LONGEST_SIDE = 8192;

    /// Throws when a side is under one pixel or absurdly long. Nothing makes an opaque bitmap see-through.
    Bitmap(int width, int height, bool transparent = true, Argb fill = 0);
    explicit Bitmap(Pixels pixels, Recovery recovery = Recovery::Automatic);
    /// A picture that `load` decodes each time its pixels are needed: as a rule once, when it is first shown.
    Bitmap(int width, int height, std::function<Pixels()> load, Recovery recovery = Recovery::Automatic);

    /// Both are 0 once the bitmap is disposed of.
    int width() const { return _width; }
    int height() const { return _height; }
    Rect rect() const { return {0, 0, double(_width), double(_height)}; }
    bool transparent() const { return _transparent; }

    Ref<Bitmap> clone() const;
    /// Takes the size and pixels of another bitmap.
    void assign(const Bitmap& other);

    /// Draws an object with its filters, mask, alpha and colours over what is there. `matrix` maps the object's own
    /// space to the bitmap; the object's placement and visibility do not count.
    void draw(DisplayObject& object, const Matrix& matrix = {}, const DrawOptions& options = {});
    void draw(const Bitmap& source, const Matrix& matrix = {}, const DrawOptions& options = {});
    /// Filters the whole bitmap in place, as if its edge pixels went on for ever.
    void applyFilter(const Filter& filter);

    /// These replace pixels, alpha included, and leave out whatever lies outside either bitmap.
    void fill(Argb color);
    void fillRect(const Rect& area, Argb color);
    void copyPixels(const Bitmap& source, const Rect& area, Point destination = {});

    /// 0 outside the bitmap.
    Argb pixel(int x, int y) const;
    void setPixel(int x, int y, Argb color);
    /// Valid until the bitmap next changes.
    const Pixels& pixels() const;
    /// The smallest rectangle around the pixels whose alpha is not 0; all zero when there is none.
    Rect opaqueBounds() const;

    /// The present picture as the renderer takes it; null once disposed of.
    const std::shared_ptr<Surface>& surface() const;

    void dispose() override;

private:
    Pixels& edit();
    void drawOver(const Matrix& matrix, const DrawOptions& options, const std::function<void(const Painter&)>& paint);
    /// A recipe that gives the present picture, for more to be added to.
    Recipe recipeSoFar() const;
    void become(Recipe recipe);

    int _width = 0;
    int _height = 0;
    bool _transparent = true;
    /// The picture is any or all of: one plain colour, pixels in memory, a surface.
    std::optional<Argb> _plainColor;
    mutable std::shared_ptr<const Pixels> _pixels;
    mutable std::shared_ptr<Surface> _surface;
    /// Set while nothing but this bitmap has seen the pixels, so that they may be edited in place.
    mutable std::shared_ptr<Pixels> _draft;
};

}
