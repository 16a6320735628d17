#pragma once

#include "platform/display/Sprite.h"

namespace quarrow::inline ui {

/// A ring of jittering strokes along the screen's edge. It removes itself.
class TrapOverlay final : public Sprite {
private:
    void construct() override;
    void step();

    int _frame = 0;
};

}
