#pragma once

#include "platform/display/Stage.h"

namespace quarrow::inline platform {

/// The root of the classic layer, which is drawn over the GPU scene. It is the window: its units are pixels.
class ClassicStage final : public Stage {
public:
    static ClassicStage& instance();

    /// The interactive object that a pointer at this window position is over; empty when the layer lets it through.
    Ref<DisplayObject> pointerTargetAt(Point position);

private:
    friend Maker;
    friend class Display;

    ClassicStage() = default;
};

}
