#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace quarrow::inline features {

/// The loss effect: cracks spread from the centre of the grid's shape, which clouds over. It stays until it is removed.
class GpuGridCrack final : public Sprite {
public:
    static constexpr double CRACK_DURATION = 1;

    /// The arguments are those of GpuGridShine.
    explicit GpuGridCrack(int sizeClass, const Ref<DisplayObject>& content = {}, double offset = 0);

    void setPos(double x, double y);
    void trigger();
    void dispose() override;

private:
    void construct() override;
    void centerShape();

    Ref<Image> _overlay;
    Ref<Image> _shape;
    Ref<Sprite> _masked;
    Ref<Image> _crack;
};

}
