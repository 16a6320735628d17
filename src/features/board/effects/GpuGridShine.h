#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace quarrow::inline features {

/// The win effect: a ray sweeps across the grid's shape while it lights up. It plays once and disposes of itself.
class GpuGridShine final : public Sprite {
public:
    static constexpr double SHINE_DURATION = 2;
    static constexpr double MASK_SCALE = 4;
    /// In place of a size class: the shape is that of some content.
    static constexpr int CUSTOM_SIZE = -1;

    /// The shape of the size class's frame or, for CUSTOM_SIZE, of the content less `offset` on every side: placed
    /// `offset` in from the content's corner, it lies over the content and leaves its edges clear.
    static Ref<Image> createGridMask(int sizeClass, const Ref<DisplayObject>& content = {}, double offset = 0);
    /// A picture of a classic object at its own scale. The caller owns it.
    static Ref<Texture> draw(DisplayObject& object);

    explicit GpuGridShine(int sizeClass, const Ref<DisplayObject>& content = {}, double offset = 0)
        : _shine(createGridMask(sizeClass, content, offset)), _shape(createGridMask(sizeClass, content, offset)) {}

    void setPos(double x, double y);
    void trigger();
    void dispose() override;

private:
    void construct() override;

    Ref<Image> _shine;
    Ref<Image> _shape;
    Ref<Sprite> _masked;
    Ref<Image> _ray;
};

/// A picture of a part of a clip, standing where the part stands.
Ref<Image> toPlacedImage(DisplayObject& part);

}
