#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/core/Pixels.h"
#include "platform/render/DrawModes.h"

#include <optional>

namespace quarrow::inline platform {

class Bitmap;
struct Swatch;

/// A picture for images to show: all of a bitmap, or a region of another texture. Images of one bitmap that follow
/// each other are drawn by a single call.
class Texture : public Object {
public:
    /// Shows the bitmap as it is at each moment, and owns it. `scale` is the number of its pixels to a unit.
    explicit Texture(const Ref<Bitmap>& bitmap, double scale = 1);

    /// A texture of the bitmap as it is now. Nothing is copied, and the bitmap may be changed or disposed of.
    static Ref<Texture> fromBitmap(const Bitmap& bitmap, double scale = 1);
    static Ref<Texture> fromPixels(Pixels pixels, double scale = 1, Recovery recovery = Recovery::Automatic);
    /// Fully transparent.
    static Ref<Texture> empty(int width, int height);

    /// A part of this texture, in its units. `frame` describes a picture that was trimmed of clear borders: its size is
    /// the untrimmed size, and its x and y (0 or less) are minus what was cut from the left and the top.
    Ref<Texture> region(const Rect& area, const std::optional<Rect>& frame = std::nullopt) const;

    /// In units, with the trimmed borders.
    double width() const { return _size.width; }
    double height() const { return _size.height; }
    double scale() const { return _scale; }
    bool isRegion() const { return _isRegion; }
    Ref<Bitmap> bitmap() const { return _bitmap; }

    /// Replaces the whole underlying picture, for every region and image of it, by one of the same size.
    void upload(const Bitmap& bitmap);

    Swatch swatch() const;

    /// Releases the pixels: the texture and its regions show nothing from then on. On a region it does nothing.
    void dispose() override;

private:
    Ref<Bitmap> _bitmap;
    double _scale;
    /// In the bitmap's pixels.
    Rect _area;
    Size _size;
    /// The part of the untrimmed picture that the area covers, as fractions.
    std::optional<Rect> _coverage;
    bool _isRegion = false;
};

}
