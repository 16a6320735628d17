#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline ui {

/// A flash on one star of a pin, placed at the star's corner. It removes and disposes of itself.
class StepSparkFx final : public Sprite {
private:
    void construct() override;
    void step();

    int _frame = 0;
    Ref<DisplayObject> _spark;
    Ref<DisplayObject> _glow;
};

}
