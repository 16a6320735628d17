#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace quarrow::inline platform {

/// A quad that shows a texture, or a bitmap as it is at each moment. It is hit anywhere within its rectangle.
/// Disposing of it leaves the texture or bitmap alone.
class Image : public Quad {
public:
    /// Empty, and without size until it is given a bitmap or readjusted to a texture.
    Image() : Quad(0, 0) {}
    /// As large as the texture, which must not be empty.
    explicit Image(const Ref<Texture>& texture, Smoothing smoothing = Smoothing::Bilinear);
    explicit Image(const Ref<Bitmap>& bitmap, Smoothing smoothing = Smoothing::Bilinear);

    Ref<Texture> texture() const { return _texture; }
    /// The image keeps its size, and the texture is stretched over it until readjustSize is called.
    void setTexture(const Ref<Texture>& texture) { _texture = texture; }
    void readjustSize();

    /// The pixels behind the texture; for a region of an atlas, the whole atlas.
    Ref<Bitmap> bitmap() const;
    /// Shows the bitmap, or nothing, and takes its size.
    void setBitmap(const Ref<Bitmap>& bitmap);

    Smoothing smoothing() const { return _smoothing; }
    void setSmoothing(Smoothing smoothing) { _smoothing = smoothing; }
    /// Keeps a smoothed image sharp by placing it on whole pixels, unless it is turned.
    bool pixelSnapping() const { return _pixelSnapping; }
    void setPixelSnapping(bool snapping) { _pixelSnapping = snapping; }

protected:
    void paintContent(const Painter& painter) override;

private:
    Ref<Texture> _texture;
    Smoothing _smoothing = Smoothing::Bilinear;
    bool _pixelSnapping = false;
};

}
