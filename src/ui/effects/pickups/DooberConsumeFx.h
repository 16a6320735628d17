#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline ui {

/// The burst of a pick-up that is taken. It removes and disposes of itself.
class DooberConsumeFx final : public Sprite {
private:
    void construct() override;
    void step();

    int _frame = 0;
    Ref<DisplayObject> _glow;
    Children _flares;
};

}
