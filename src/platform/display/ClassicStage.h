#pragma once

#include "platform/display/Stage.h"

namespace quarrow::inline platform {

/// The root of the classic layer, which is drawn over the GPU scene. It is the window: its units are pixels.
class ClassicStage final : public Stage {
public:
    static ClassicStage& instance();

    /// The interactive object that a pointer at this window position is over; empty when the layer lets it through.
    Ref<DisplayObject> pointerTargetAt(Point position);

    /// The script's rate, MainLoop::FRAME_RATE.
    static constexpr int MAX_FRAME_RATE = 60;

    /// How many frames a second the window shows, from 1 to 60. The script's frames keep to 60 a second whatever it
    /// is, so a lower rate only shows fewer of them.
    int frameRate() const { return _frameRate; }
    void setFrameRate(int rate);

private:
    friend Maker;
    friend class Display;

    ClassicStage() = default;

    int _frameRate = MAX_FRAME_RATE;
};

}
